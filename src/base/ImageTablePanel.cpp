/*
 * Shows the monster encyclopedia as a paged grid of tiles with a detail page for captured
 * monsters. Enabling the panel reruns LoadCardList, which works out the capture rate and builds
 * the tiles from the profile's counts. A tile's button leads to ImageInfoOn, which hands the id to
 * the page and has it fill itself. Table and page are separate windows under the same root, so
 * each must be hidden on its own.
 */
#include "base/ImageTablePanel.h"

#include "audio/SoundManager.h"
#include "base/CampRules.h"
#include "base/PagedList.h"
#include "content/MonsterCard.h"
#include "content/MonsterCardDatabase.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "ui/Kit.h"

namespace base {

namespace {

using platform::Color;
using platform::Node;

constexpr Color kSilhouette{0.2f, 0.2f, 0.2f, 1};
constexpr platform::Vec2 kTileCell{128, 150};

// One number carries two facts: -1 means never captured, 0 captured but not yet offered, and above
// 0 how often it was offered. A missing profile or a list too short for `id` also reads as -1.
int Captures(int id) {
    auto* profile = state::GameData::instanceGD;
    return profile ? ui::ListValue(profile->profile.monsterCount, id, -1) : -1;
}

}  // namespace

void ImageTablePanel::OnEnable() { LoadCardList(); }

void ImageTablePanel::LoadCardList() {
    const auto* table = content::MonsterCardDatabase::instance;
    // Entry 0 is not a monster of the encyclopedia, so at least two entries are needed. A table of
    // 78 cards gives ids 1 to 77.
    if (!table || table->cards.size() < 2) return;
    const int monsters = static_cast<int>(table->cards.size()) - 1;
    int captured = 0;
    // Counts of 0 are captures too, hence >= 0 rather than > 0.
    for (int id = 1; id <= monsters; ++id) captured += Captures(id) >= 0 ? 1 : 0;
    captureNumText->text = rules::CaptureRateText(captured, monsters);
    imageTableArea->Show(monsters, [this](Node& area, int i) {
        // List positions start at 0 and monster ids at 1.
        const int id = i + 1;
        auto& tile = ui::AddPanel(area, "tile", {0, 0}, {120, 142}, ui::kRowColour);
        auto& obj = tile.AddComponent<ImageTableObj>();
        // The button reads `cardID` when clicked, not now, so the id assigned further down is the
        // one it opens.
        auto& button = tile.AddComponent<platform::Button>([this, &obj] { ImageInfoOn(obj.cardID); });
        auto& mask = tile.AddChild("Mask", {0, 0}, {112, 134});
        auto& picture = mask.AddChild("Image", {0, 0}, {112, 134});
        auto& image = picture.AddComponent<platform::Image>("MonsterCard/" + std::to_string(id));
        image.raycastTarget = false;
        image.SetNativeSize();
        picture.scale = 0.45f;
        auto& mark = ui::AddPanel(tile, "OfferImage", {0, -52}, {110, 32}, Color{0.75f, 0.55f, 0.15f, 0.95f});
        ui::AddText(mark, "label", "献上済", {0, 0}, {110, 30}, 20);
        // Hidden before the capture test, so the early return for a silhouette leaves no offered
        // mark behind.
        mark.SetActive(false);
        const int count = Captures(id);
        if (count < 0) {
            image.color = kSilhouette;
            button.interactable = false;
            return;
        }
        // Reached for captured monsters alone; a silhouette keeps 0, which ImageInfoOn refuses.
        obj.cardID = id;
        mark.SetActive(count > 0);
        image.color = Color::White();
    });
}

bool ImageTablePanel::ImageInfoOn(int id) {
    // Repeats the tile's test, so a caller other than the button cannot open an uncaptured monster
    // either.
    if (id <= 0 || Captures(id) < 0) return false;
    if (auto* sound = audio::SoundManager::instanceSM) sound->Select();
    imageInfoPanel->container->SetActive(true);
    // ShowInfoPanel takes no argument and reads `id`, so it must be set first.
    imageInfoPanel->id = id;
    imageInfoPanel->ShowInfoPanel();
    return true;
}

void ImageTablePanel::ClosePanel() {
    // The page is no child of this container and would stay on screen if the table alone were
    // hidden.
    imageInfoPanel->ClosePanel();
    container->SetActive(false);
}

void ImageInfoPanel::ShowInfoPanel() {
    const auto* table = content::MonsterCardDatabase::instance;
    // An id outside the table leaves the page's previous contents as they are.
    if (!table || id <= 0 || static_cast<std::size_t>(id) >= table->cards.size()) return;
    const auto& monster = table->cards[static_cast<std::size_t>(id)];
    ui::ShowCardDetails(details, monster, content::ElementText(monster.elementType) + "属性");
    // Comes after ShowCardDetails so that this frame is the one that stays.
    details.picture.cardFrame->sprite = "CardFrame/1";
    offerText->text = std::to_string(Captures(id));
    infoText->text = monster.cardInfo;
    ui::ShowCrystalNames(*optionArea, monster.optionList);
}

void ImageInfoPanel::ClosePanel() { container->SetActive(false); }

ImageTablePanel& BuildImageTablePanel(Node& root) {
    auto& window = ui::AddWindow(root, "imageTablePanel", {704, 1264});
    auto& panel = window.AddComponent<ImageTablePanel>();
    panel.container = &window;
    auto& frame = ui::FrameOf(window);
    ui::AddText(frame, "heading", "イマージュ図鑑", {0, 590}, {640, 56}, 38);
    panel.captureNumText = &ui::AddText(frame, "captureNumText", "", {0, 525}, {640, 50}, 32, platform::TextAlign::Center,
                                         {0.95f, 0.8f, 0.3f, 1});
    panel.imageTableArea = &BuildPagedList(frame, "imageTableArea", {0, 60}, 5, 5, kTileCell);
    ui::AddButton(frame, "ClosePanel", "閉じる", {0, -580}, {300, 76}, [&panel] { panel.ClosePanel(); });

    auto& pageWindow = ui::AddWindow(root, "imageInfoPanel", {704, 1264});
    auto& page = pageWindow.AddComponent<ImageInfoPanel>();
    page.container = &pageWindow;
    auto& pageFrame = ui::FrameOf(pageWindow);
    page.details = ui::BuildCardDetails(pageFrame, {-220, 440});
    ui::AddText(pageFrame, "offerLabel", "献上回数", {-120, 240}, {240, 44}, 28, platform::TextAlign::Left);
    page.offerText = &ui::AddText(pageFrame, "offerText", "", {100, 240}, {160, 44}, 30, platform::TextAlign::Left);
    page.infoText = &ui::AddText(pageFrame, "infoText", "", {0, 130}, {640, 120}, 24, platform::TextAlign::Left);
    ui::AddText(pageFrame, "optionLabel", "初めから宿るマナ結晶", {0, 20}, {640, 40}, 26);
    page.optionArea = &pageFrame.AddChild("optionArea", {0, -80}, {660, 150});
    ui::AddButton(pageFrame, "ClosePanel", "戻る", {0, -580}, {300, 76}, [&page] { page.ClosePanel(); });
    // ImageInfoOn and ClosePanel use this pointer unchecked, so it must be set before the panel is
    // used.
    panel.imageInfoPanel = &page;
    return panel;
}

}  // namespace base

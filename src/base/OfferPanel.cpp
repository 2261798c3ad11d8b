/*
 * Lets the player give up a monster card at the altar for a point or a removal stone, plus one
 * crystal drawn from the card. The list hands a card to OfferPanel, whose step then goes from
 * Choosing through Offer to Extracting, through OfferImage to Offered, and through OfferSkip back
 * to Choosing. The methods refuse calls made in the wrong step, so their order matters. The card
 * and the stones belong to the run (PlayerData), while points, offering counts, crystal stock and
 * story flags go into the profile (GameData).
 */
#include "base/OfferPanel.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "base/CampRules.h"
#include "base/MenuManager.h"
#include "base/PagedList.h"
#include "cards/DeckListObj.h"
#include "cards/DeckMoves.h"
#include "content/BattleCard.h"
#include "content/OptionDatabase.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "ui/Kit.h"

namespace base {

namespace {

constexpr const char* kNoStoneLeft = "除去石がありません";
constexpr const char* kNothingChosen = "献上するイマージュを選んでください";

using content::BattleCard;
using platform::Color;
using platform::Node;
using platform::Vec2;

constexpr int kOfferingFlag = 29;    // "献上" has been told
constexpr int kReaperFlag = 12;      // "死神" has been told
// This flag must already be in the profile's list before OfferSkip queues "死神".
constexpr int kReaperNeedsFlag = 10;
constexpr int kOfferingStoryPoints = 2;
constexpr float kEffectDelay = 1.0f;
constexpr Vec2 kTileCell{160, 230};

audio::SoundManager* Sound() { return audio::SoundManager::instanceSM; }

// Shared by the list, the button state and Offer itself, so that what is shown and what is
// accepted follow one rule.
bool Offerable(const BattleCard& card) {
    return card.cardType == content::CardKind::Monster && card.id < rules::kFirstUnofferable;
}

bool HasFlag(const std::vector<int>& flags, int flag) { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }

}  // namespace

// ---- the list ---------------------------------------------------------------------------

void OfferListPanel::OnEnable() { LoadCardList(); }

// The tile builder keeps its own copy of the pointer vector, so it does not depend on this
// function's locals. The pointers lead into repositoryList, though, so the list has to be loaded
// again once a card has left the repository, as OfferImage does.
void OfferListPanel::LoadCardList() {
    auto* run = state::PlayerData::instancePD;
    auto* profile = state::GameData::instanceGD;
    if (!run || !profile) return;
    std::vector<BattleCard*> cards;
    for (auto& card : run->repositoryList)
        if (Offerable(*card)) cards.push_back(card.get());
    offerCardList->Show(static_cast<int>(cards.size()), [cards, profile](Node& area, int i) {
        auto& card = *cards[static_cast<std::size_t>(i)];
        auto& tile = cards::BuildDeckListObj(area, card);
        tile.node().scale = 0.72f;
        auto& mark = ui::AddPanel(tile.node(), "OfferImage", {0, -112}, {150, 44}, Color{0.75f, 0.55f, 0.15f, 0.95f});
        ui::AddText(mark, "label", "献上済", {0, 0}, {150, 40}, 28);
        // The count is the number of offerings once it is above 0. Both 0 and the fallback -1
        // leave the mark hidden; 1 shows it.
        mark.SetActive(ui::ListValue(profile->profile.monsterCount, card.id, -1) > 0);
    });
}

void OfferListPanel::ShowCardInfo(BattleCard& card) { OfferPanelOn(card); }

// Refused during extraction, because the card in hand has already lost crystals and replacing it
// would leave that offering half done.
void OfferListPanel::OfferPanelOn(BattleCard& card) {
    if (offerPanel->step == OfferPanel::Step::Extracting) return;
    offerPanel->battleCard = &card;
    offerPanel->step = OfferPanel::Step::Choosing;
    // Switching off and on again makes OnEnable run even if the window was already open. The card
    // and step are set beforehand because OnEnable loads the card's details from them.
    offerPanel->container->SetActive(false);
    offerPanel->container->SetActive(true);
}

void OfferListPanel::ClosePanel() { container->SetActive(false); }

// ---- one offering -----------------------------------------------------------------------

void OfferPanel::OnEnable() {
    if (auto* sound = Sound()) sound->Select();
    LoadCardData();
}

void OfferPanel::LoadCardData() {
    auto* run = state::PlayerData::instancePD;
    // 献上する is greyed out, and says why, unless a card the altar takes is chosen and held.
    const bool chosen = battleCard && run && Offerable(*battleCard) && cards::Holds(run->repositoryList, *battleCard);
    // Set before the early return below, so the button is also disabled when no card or run is
    // present.
    offerButton->SetEnabled(chosen, kNothingChosen);
    if (!battleCard || !run) return;
    stoneNumText[0]->text = std::to_string(run->removeStone);
    ui::ShowCardDetails(details, *battleCard, content::ElementText(battleCard->elementType));
    cardInfoText->text = battleCard->cardInfo;
    ui::ShowCrystalNames(*optionArea, battleCard->optionList);
    // The extraction page lies in the same window, so it is hidden here to let a newly chosen card
    // start on its details.
    extractPanel->SetActive(false);
}

// Repeats the conditions that enable the button, so a direct call cannot get past them. Success
// changes the card for good: its first crystals are erased before the extraction page opens, and
// ClosePanel refuses from then on.
bool OfferPanel::Offer() {
    auto* run = state::PlayerData::instancePD;
    if (step != Step::Choosing || !battleCard || !run || !Offerable(*battleCard) ||
        !cards::Holds(run->repositoryList, *battleCard))
        return false;
    if (auto* sound = Sound()) sound->Select();
    // The first two crystals go with the card whatever happens next.
    auto& crystals = battleCard->optionList;
    // The minimum keeps the range inside short lists: of five crystals three remain for the draw,
    // while a card with one crystal loses it and leaves an empty draw.
    crystals.erase(crystals.begin(), crystals.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(crystals.size())));
    step = Step::Extracting;
    extractPanel->SetActive(true);
    SetOptionList();
    return true;
}

// Rebuilds optionsIndex and the rows together from the crystals the card still has. Slot n of
// optionsIndex belongs to the row named "option" plus n, and Remove and the button callback rely
// on that match.
void OfferPanel::SetOptionList() {
    auto* run = state::PlayerData::instancePD;
    optionsIndex.clear();
    extractOptionArea->DestroyChildren();
    if (!battleCard || !run) return;
    int i = 0;
    for (int id : battleCard->optionList) {
        const int position = i++;
        // Stored before the database lookup, so an id without an entry gets no row but still takes
        // its slot and the later positions stay aligned.
        optionsIndex.push_back(id);
        const auto* crystal = content::OptionDatabase::Find(id);
        if (!crystal) continue;
        // Rows go down in steps of 96: position 0 sits at y 336, position 2 at 144.
        auto& row = extractOptionArea->AddChild("option" + std::to_string(position), {0, 336.0f - 96.0f * position}, {660, 92});
        ui::BuildCrystalRow(row, "crystal", *crystal, "", {520, 88}).node->position = {-70, 0};
        auto& remove = ui::AddButton(row, "RemoveOption", "除く", {280, 0}, {100, 70}, [this, position] {
            // Remove counts positions in the card's list as it was before Offer cut off two
            // crystals, hence the + 2: the row at position 1 passes 3, and Remove turns that back
            // into 1. The row is destroyed only if the removal was accepted.
            if (Remove(position + 2)) extractOptionArea->FindChild("option" + std::to_string(position))->Destroy();
        }, 24);
        remove.SetEnabled(run->removeStone > 0, kNoStoneLeft);
    }
}

// Takes an index of 2 or more. The checks come before any change, so a refused call costs no
// stone, and a slot already at 0 cannot be paid for twice.
bool OfferPanel::Remove(int index) {
    auto* run = state::PlayerData::instancePD;
    const int position = index - 2;
    if (step != Step::Extracting || !run || run->removeStone <= 0 || position < 0 ||
        position >= static_cast<int>(optionsIndex.size()) || optionsIndex[static_cast<std::size_t>(position)] == 0)
        return false;
    if (auto* sound = Sound()) sound->Trash();
    --run->removeStone;
    stoneNumText[0]->text = std::to_string(run->removeStone);
    // The slot is zeroed and not erased, because the remaining rows hold fixed positions; erasing
    // slot 0 would make the button of row 1 act on the crystal of row 2.
    optionsIndex[static_cast<std::size_t>(position)] = 0;
    CheckStones();
    return true;
}

// Runs after the stone count has dropped, so spending the last stone disables the remaining
// buttons. Children without a "RemoveOption" button are passed over.
void OfferPanel::CheckStones() {
    const bool stonesLeft = state::PlayerData::instancePD && state::PlayerData::instancePD->removeStone > 0;
    for (auto& row : extractOptionArea->children())
        if (auto* remove = row->FindChild("RemoveOption"))
            remove->GetComponent<platform::Button>()->SetEnabled(stonesLeft, kNoStoneLeft);
}

// Completes the offering in an order that matters: the picture and id are taken while the card
// exists, the reward is chosen from the old count, and then the card is dropped. The draw still
// works afterwards because optionsIndex holds its own copies of the crystal ids.
bool OfferPanel::OfferImage() {
    auto* run = state::PlayerData::instancePD;
    auto* profile = state::GameData::instanceGD;
    if (step != Step::Extracting || !battleCard || !run || !profile) return false;
    if (!cards::Holds(run->repositoryList, *battleCard)) return false;
    const int id = battleCard->id;
    offerImage->sprite = "MonsterCard/" + std::to_string(id);
    offerImage->node().size = {180, 250};
    offerImage->SetNativeSize();
    if (auto* sound = Sound()) sound->Warp();

    // The count is read for the reward first and raised after the branch. A kind at 0 pays one
    // point and moves to 1; offered again, it pays one stone and moves to 2.
    int* offered = ui::ListEntry(profile->profile.monsterCount, id, -1);
    if (*offered != 0) {  // a kind offered before (a kind never captured counts the same)
        ++run->removeStone;
        getOfferPointText->text = "ー";
        removeStoneText->text = "＋1";
    } else {
        ++profile->profile.offerPoint;
        getOfferPointText->text = "＋1";
        removeStoneText->text = "＋0";
    }
    // Written after the branch, so the total in the result window already includes a stone just
    // gained.
    stoneNumText[1]->text = std::to_string(run->removeStone);
    ++*offered;
    cards::TakeCard(run->repositoryList, *battleCard);  // dropped: the offered card ends here
    // The card no longer exists, so the pointer must not outlive it; Offer and LoadCardData both
    // test it for null.
    battleCard = nullptr;
    // The list stays on screen until the effect: it must not keep a tile of the card just gone.
    if (auto* list = offerListPanel->GetComponent<OfferListPanel>()) list->LoadCardList();
    step = Step::Offered;

    antenAnim->SetActive(true);
    // The result texts and the drawn crystal are filled in below during this call, so they are
    // ready when the delayed switch shows the effect window.
    Invoke([this] { OfferEffectPanelOn(); }, kEffectDelay);
    extractPanel->SetActive(false);
    getOptionArea->DestroyChildren();
    const auto pool = rules::Drawable(optionsIndex);
    // An empty pool skips the draw and the offering still counts. The result of Range is used
    // directly as an index, so the upper bound has to be exclusive: three candidates need 0, 1 or
    // 2.
    if (!pool.empty()) GetOption(pool[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(pool.size())))]);
    getOptionPanel->SetActive(true);
    return true;
}

// Adds one to the profile's stock of this crystal and shows it in the result. An id the database
// does not know is neither counted nor shown.
void OfferPanel::GetOption(int id) {
    auto* profile = state::GameData::instanceGD;
    const auto* crystal = content::OptionDatabase::Find(id);
    if (!profile || !crystal) return;
    ++*ui::ListEntry(profile->profile.optionCount, id, 0);
    ui::BuildCrystalRow(*getOptionArea, "optionDataObj", *crystal, "+1", {520, 88});
}

// The veil stays up behind the result window until OfferSkip removes it.
void OfferPanel::OfferEffectPanelOn() {
    container->SetActive(false);
    offerListPanel->SetActive(false);
    offerEffectPanel->SetActive(true);
    if (auto* sound = Sound()) sound->Offer();
}

void OfferPanel::OfferSkip() {
    auto* run = state::PlayerData::instancePD;
    auto* profile = state::GameData::instanceGD;
    if (step != Step::Offered || !run || !profile) return;
    // Leaving Offered at once makes a second press of the close button fail the check above, so no
    // story is queued twice.
    step = Step::Choosing;
    offerEffectPanel->SetActive(false);
    antenAnim->SetActive(false);
    auto& flags = profile->profile.eventFlagList;
    // Both stories may become due on one offering: each plays, the altar's first.
    std::vector<std::string> scenes;
    // The flag is needed besides the total: offering a known kind afterwards pays a stone and
    // leaves the points at 2, which would start the story again.
    if (profile->profile.offerPoint == kOfferingStoryPoints && !HasFlag(flags, kOfferingFlag)) {
        scenes.push_back("献上");
        flags.push_back(kOfferingFlag);
    }
    if (!HasFlag(flags, kReaperFlag) && HasFlag(flags, kReaperNeedsFlag)) {
        scenes.push_back("死神");
        flags.push_back(kReaperFlag);
    }
    if (!menuManager) {
        if (!scenes.empty()) run->eventKey = scenes.front();
        return;
    }
    // The stone count may have changed, so the status is redrawn before a scene starts. PlayScenes
    // returns at once on an empty list, so no check is needed here.
    menuManager->RefreshStatus();
    menuManager->PlayScenes(scenes);
}

void OfferPanel::ClosePanel() {
    if (step == Step::Extracting) return;  // the card has already given up its first crystals
    container->SetActive(false);
}

// ---- layout -----------------------------------------------------------------------------

namespace {

void BuildExtractPanel(OfferPanel& panel, Node& frame) {
    auto& extract = ui::AddFramedPanel(frame, "extractPanel", {0, 0}, frame.size);
    ui::AddText(extract, "heading", "抽出から除くマナ結晶", {0, 570}, {640, 56}, 36);
    ui::AddText(extract, "comment", "除去石を使うと、そのマナ結晶は抽出されなくなる。", {0, 510}, {660, 40}, 22);
    ui::AddText(extract, "stoneLabel", "除去石", {-65, 455}, {150, 44}, 28);
    // Entry 0 of stoneNumText is the count on this page, which Remove updates; entry 1 is the
    // total in the result window.
    panel.stoneNumText[0] = &ui::AddText(extract, "stoneNumText", "0", {60, 455}, {100, 44}, 30);
    panel.extractOptionArea = &extract.AddChild("extractOptionArea", {0, -40}, {660, 780});
    ui::AddButton(extract, "OfferImage", "献上する", {0, -570}, {300, 80}, [&panel] { panel.OfferImage(); });
    extract.SetActive(false);
    panel.extractPanel = &extract;
}

void BuildEffectWindow(OfferPanel& panel, Node& root) {
    auto& window = ui::AddWindow(root, "offerEffectPanel", {620, 980});
    auto& frame = ui::FrameOf(window);
    ui::AddText(frame, "heading", "イマージュを献上した", {0, 430}, {580, 56}, 36);
    auto& image = frame.AddChild("offerImage", {0, 200}, {180, 250});
    panel.offerImage = &image.AddComponent<platform::Image>();
    panel.offerImage->raycastTarget = false;

    auto& result = frame.AddChild("getOptionPanel", {0, -180}, {580, 420});
    ui::AddText(result, "offerPointLabel", "献上ポイント", {-110, 170}, {260, 44}, 28, platform::TextAlign::Left);
    panel.getOfferPointText = &ui::AddText(result, "getOfferPointText", "", {150, 170}, {160, 44}, 30);
    ui::AddText(result, "removeStoneLabel", "除去石", {-110, 115}, {260, 44}, 28, platform::TextAlign::Left);
    panel.removeStoneText = &ui::AddText(result, "removeStoneText", "", {150, 115}, {160, 44}, 30);
    ui::AddText(result, "stoneLabel", "所持している除去石", {-110, 60}, {260, 44}, 24, platform::TextAlign::Left);
    panel.stoneNumText[1] = &ui::AddText(result, "stoneNumText", "", {150, 60}, {160, 44}, 30);
    ui::AddText(result, "optionLabel", "抽出したマナ結晶", {0, 0}, {520, 40}, 26);
    panel.getOptionArea = &result.AddChild("getOptionArea", {0, -70}, {520, 90});
    // Hidden until OfferImage has filled in its texts, which start out empty.
    result.SetActive(false);
    panel.getOptionPanel = &result;
    ui::AddButton(frame, "OfferSkip", "閉じる", {0, -430}, {300, 80}, [&panel] { panel.OfferSkip(); });
    panel.offerEffectPanel = &window;
}

}  // namespace

OfferListPanel& BuildOfferListPanel(Node& root, MenuManager& menu) {
    auto& window = ui::AddWindow(root, "offerListPanel", {704, 1264});
    auto& list = window.AddComponent<OfferListPanel>();
    list.container = &window;
    auto& frame = ui::FrameOf(window);
    ui::AddText(frame, "heading", "献上するイマージュを選ぶ", {0, 590}, {640, 56}, 36);
    // Four columns of 160 take up 640 of the window's width of 704.
    list.offerCardList = &BuildPagedList(frame, "offerCardList", {0, 60}, 4, 4, kTileCell);
    list.offerCardList->emptyText = "献上できるカードがありません";
    ui::AddButton(frame, "ClosePanel", "閉じる", {0, -580}, {300, 76}, [&list] { list.ClosePanel(); });

    auto& offerWindow = ui::AddWindow(root, "offerPanel", {704, 1264});
    auto& panel = offerWindow.AddComponent<OfferPanel>();
    list.offerPanel = &panel;
    panel.container = &offerWindow;
    panel.offerListPanel = &window;
    panel.menuManager = &menu;
    auto& offerFrame = ui::FrameOf(offerWindow);
    panel.details = ui::BuildCardDetails(offerFrame, {-220, 440});
    panel.cardInfoText = &ui::AddText(offerFrame, "cardInfoText", "", {0, 225}, {640, 90}, 22, platform::TextAlign::Left);
    panel.optionArea = &offerFrame.AddChild("optionArea", {0, 80}, {660, 150});
    ui::AddText(offerFrame, "comment",
                 "献上したイマージュは失われる。\n初めての種類なら献上ポイント、二度目からは除去石を得る。\n"
                 "先頭の二つを除いたマナ結晶から一つが抽出される。",
                 {0, -120}, {660, 130}, 22, platform::TextAlign::Left);
    panel.offerButton = &ui::AddButton(offerFrame, "Offer", "献上する", {-150, -560}, {260, 80}, [&panel] { panel.Offer(); });
    ui::AddButton(offerFrame, "ClosePanel", "戻る", {150, -560}, {260, 80}, [&panel] { panel.ClosePanel(); });
    BuildExtractPanel(panel, offerFrame);

    // Added to the root after the two windows and before the effect window; keep the veil between
    // them in the child order.
    auto& veil = ui::AddPanel(root, "antenAnim", {0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight}, Color{0, 0, 0, 0.75f});
    veil.SetActive(false);
    panel.antenAnim = &veil;
    BuildEffectWindow(panel, root);

    window.SetActive(false);
    offerWindow.SetActive(false);
    return list;
}

}  // namespace base

#include "field/CardInfoPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "base/DeckListPanel.h"
#include "content/BattleCard.h"
#include "content/CardFace.h"
#include "content/CardRankChecker.h"
#include "content/ElementColor.h"
#include "content/MonsterCardDatabase.h"
#include "content/OptionDatabase.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Engine.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/PlayerData.h"
#include "title/AdvertisingService.h"

namespace field {

namespace {

// A crystal line holds its two-line description.
constexpr platform::Vec2 kOptionEntrySize{600, 50};
constexpr platform::Color kWindowColour{0.12f, 0.12f, 0.16f, 1};
constexpr platform::Color kButtonColour{0.8784314f, 0.8509804f, 0.7490196f, 1};
constexpr platform::Color kLightText{0.95f, 0.95f, 0.95f, 1};
// A picture may be missing while art is being made; it keeps a card's proportions then.
constexpr platform::Vec2 kPictureFallbackSize{200, 280};

platform::Text& AddText(platform::Node& parent, const std::string& name, platform::Vec2 position, platform::Vec2 size,
                        float fontSize, platform::TextAlign align = platform::TextAlign::Left) {
    auto& node = parent.AddChild(name, position, size);
    return node.AddComponent<platform::Text>("", fontSize, kLightText, align);
}

platform::Button& AddButton(platform::Node& parent, const std::string& operation, const std::string& label,
                            platform::Vec2 position, std::function<void()> onClick) {
    auto& node = parent.AddChild(operation, position, {140, 80});
    node.AddComponent<platform::Image>("", kButtonColour);
    auto& button = node.AddComponent<platform::Button>(std::move(onClick));
    auto& caption = node.AddChild("label");
    caption.size = node.size;
    caption.AddComponent<platform::Text>(label, 28, platform::Color::Black());
    return button;
}

// One crystal line, `height` tall: its name in its element's colour, then what it does.
void BuildOptionObj(platform::Node& optionArea, const content::Option& crystal, float height) {
    const platform::Vec2 size{kOptionEntrySize.x, height};
    auto& entry = optionArea.AddChild("optionObj");
    entry.size = size;
    auto& name = AddText(entry, "nameText", {-200, 0}, {200, size.y}, 24);
    name.text = crystal.name;
    name.color = content::ElementColor().SetElementColor(crystal.elementNum);
    auto& info = AddText(entry, "infoText", {100, 0}, {400, size.y}, 20);
    info.text = crystal.info;
}

bool CanBeThrownAway(content::CardKind cardType) { return content::FactsOf(cardType).item; }

// The owning pointer of `card` taken out of `list`, or null when the list does not hold it.
std::unique_ptr<content::BattleCard> TakeCard(std::vector<std::unique_ptr<content::BattleCard>>& list,
                                              const content::BattleCard& card) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == &card; });
    if (it == list.end()) return nullptr;
    auto taken = std::move(*it);
    list.erase(it);
    return taken;
}

bool Holds(const std::vector<std::unique_ptr<content::BattleCard>>& list, const content::BattleCard& card) {
    return std::any_of(list.begin(), list.end(), [&](const auto& held) { return held.get() == &card; });
}

}  // namespace

void CardInfoPanel::LoadCardData(content::BattleCard& _battleCard) {
    optionArea->DestroyChildren();
    battleCard = &_battleCard;
    ShowPicture(_battleCard);
    ShowNumbers(_battleCard);
    ShowCrystals(_battleCard);
    ShowFrame(_battleCard);
    container->SetActive(true);
    SetButtons(_battleCard);
}

void CardInfoPanel::ShowPicture(content::BattleCard& card) {
    cardImage->sprite = card.PicturePath();
    cardImage->node().size = kPictureFallbackSize;
    cardImage->SetNativeSize();
    cardNameText->text = card.cardName;
    const bool monster = card.cardType == content::CardKind::Monster;
    if (card.cardType == content::CardKind::Axe) card.LoadCardLevel(PlayerLevel());
    elementTypeText->text = monster ? content::ElementText(card.elementType) + "属性" : "無属性";
    elementTypeText->color = content::ElementColor().SetElementColor(card.elementNum);
    cardImage->node().scale = monster ? 0.75f : 1.3f;
}

void CardInfoPanel::ShowNumbers(const content::BattleCard& card) {
    cardRankText->text = content::CardRankChecker().CardRankStar(card.cardRank);
    cardTypeText->text = card.typeName;
    attackText->text = std::to_string(card.attack);
    guardText->text = std::to_string(card.guard);
    healText->text = std::to_string(card.heal);
    coolTimeText->text = std::to_string(card.coolTime);
    effectText->text = content::CardEffectText(card);
}

// The lines grow with the player's text size while the list keeps to its room above the
// buttons: a card with many crystals shares the room out (ten fit at the standard size), and
// each text grows as far as its line holds it.
void CardInfoPanel::ShowCrystals(const content::BattleCard& card) {
    std::vector<const content::Option*> crystals;
    for (int optionId : card.optionList)
        if (const auto* crystal = content::OptionDatabase::Find(optionId)) crystals.push_back(crystal);
    const float room = optionArea->size.y / static_cast<float>(std::max<std::size_t>(crystals.size(), 1));
    const float height = std::min(kOptionEntrySize.y * engine().readingTextScale, room);
    if (auto* layout = optionArea->GetComponent<platform::LayoutGroup>()) layout->cellSize = {kOptionEntrySize.x, height};
    for (const auto* crystal : crystals) BuildOptionObj(*optionArea, *crystal, height);
}

void CardInfoPanel::ShowFrame(const content::BattleCard& card) { cardFrame->sprite = content::CardFrameSprite(card); }

void CardInfoPanel::SetButtons(const content::BattleCard& card) {
    const bool inDeck = card.deckInFlag != 0;
    const bool battleOver = BattleOver();
    deckInButton->node().SetActive(!inDeck && battleOver);
    repositoryInButton->node().SetActive(inDeck && battleOver);
    if (!inDeck) CheckDeckCount();
    trashButton->SetEnabled(CanBeThrownAway(card.cardType), "捨てられるのはアイテムのカードだけです");
    trashButton->node().SetActive(battleOver);
    useButton->interactable = card.cardType == content::CardKind::FieldItem;
    // Field items are used between steps of the field: never in a battle, and not at the base
    // camp, where the party is always at full HP.
    useButton->node().SetActive(trashKind == CardTrashKind::Field);
}

// Off the battle screen there is no battle to wait for.
bool CardInfoPanel::BattleOver() const {
    return trashKind != CardTrashKind::Battle || (battleDeckReturned && battleDeckReturned());
}

void CardInfoPanel::ClosePanel() { container->SetActive(false); }

bool CardInfoPanel::IsShown() const { return container && container->ActiveInHierarchy(); }

int CardInfoPanel::PlayerLevel() const {
    const auto* run = state::PlayerData::instancePD;
    return run ? run->level : 0;
}

void CardInfoPanel::CheckDeckCount() {
    auto* run = state::PlayerData::instancePD;
    deckInButton->SetEnabled(run && battleCard && run->CanJoinDeck(*battleCard), state::PlayerData::kDeckCostShort);
}

void CardInfoPanel::DeckIn() {
    auto* run = state::PlayerData::instancePD;
    if (!run || !battleCard || battleCard->deckInFlag != 0 || !BattleOver() || !run->CanJoinDeck(*battleCard)) return;
    auto card = TakeCard(run->repositoryList, *battleCard);
    if (!card) return;
    PlayCue(&audio::SoundManager::Equip);
    card->deckInFlag = 1;
    run->battleDeck.push_back(std::move(card));
    run->DeckCostCheck();
    ClosePanel();
    RefreshDeckViews();
    if (reloadRepositoryPanel) reloadRepositoryPanel();
}

void CardInfoPanel::RepositoryIn() {
    auto* run = state::PlayerData::instancePD;
    if (!run || !battleCard || battleCard->deckInFlag == 0 || !BattleOver()) return;
    auto card = TakeCard(run->battleDeck, *battleCard);
    if (!card) return;
    PlayCue(&audio::SoundManager::Equip);
    card->deckInFlag = 0;
    run->repositoryList.push_back(std::move(card));
    run->DeckCostCheck();
    ClosePanel();
    RefreshDeckViews();
    if (reloadRepositoryPanel) reloadRepositoryPanel();
}

void CardInfoPanel::LoadRepository() {
    ClosePanel();
    if (reloadRepositoryPanel) reloadRepositoryPanel();
}

// Only a card still in the deck is used: a trap may have broken it while the panel was open.
void CardInfoPanel::CardUse() {
    auto* run = state::PlayerData::instancePD;
    if (!run || !battleCard || battleCard->cardType != content::CardKind::FieldItem || !useFieldItem) return;
    if (!Holds(run->battleDeck, *battleCard)) {
        battleCard = nullptr;
        ClosePanel();
        return;
    }
    useFieldItem(*battleCard);
}

void CardInfoPanel::CardTrash() {
    if (!ThrowAway(TrashSource::Deck)) return;
    DeckCostCheck();
    ReloadDeckListIfShown();
    RecheckTreasurePanel();
    ClosePanel();
}

void CardInfoPanel::CardTrashOnRepository() {
    if (!ThrowAway(TrashSource::DeckOrRepository)) return;
    DeckCostCheck();
    ClosePanel();
    if (reloadRepositoryPanel) reloadRepositoryPanel();
}

void CardInfoPanel::CardTrashOnField() {
    if (!ThrowAway(TrashSource::Deck)) return;
    DeckCostCheck();
    if (rebuildFieldHand) rebuildFieldHand();
    ReloadDeckListIfShown();
    RecheckTreasurePanel();
    ClosePanel();
}

void CardInfoPanel::CardTrashOnBattle() {
    if (!ThrowAway(TrashSource::Deck)) return;
    DeckCostCheck();
    ReloadDeckListIfShown();
    RecheckTreasurePanel();
    ClosePanel();
}

// The trash button is only clickable for items, and during a battle only once it is over;
// the operations keep to the same rule when reached some other way.
bool CardInfoPanel::TrashAllowed() const { return battleCard && CanBeThrownAway(battleCard->cardType) && BattleOver(); }

// Takes the card shown out of the run. A card the lists do not hold (a battle's own copy)
// is not thrown away, and nothing pretends it was. The card stays alive as long as the
// panel does, since a view that is not rebuilt yet (a hand card, a hidden list) may still
// draw it.
bool CardInfoPanel::ThrowAway(TrashSource source) {
    auto* run = state::PlayerData::instancePD;
    if (!run || !TrashAllowed()) return false;
    auto card = TakeCard(run->battleDeck, *battleCard);
    if (!card && source == TrashSource::DeckOrRepository) card = TakeCard(run->repositoryList, *battleCard);
    if (!card) return false;
    PlayCue(&audio::SoundManager::Trash);
    thrownAway.push_back(std::move(card));
    battleCard = nullptr;
    return true;
}

void CardInfoPanel::DeckCostCheck() {
    if (auto* run = state::PlayerData::instancePD) run->DeckCostCheck();
}

// After a move between the deck and the repository: the lists, the hand, and the treasure
// panel's deck button, since the move may have made room for the card found.
void CardInfoPanel::RefreshDeckViews() {
    ReloadDeckListIfShown();
    if (rebuildFieldHand) rebuildFieldHand();
    RecheckTreasurePanel();
}

void CardInfoPanel::ReloadDeckListIfShown() {
    if (deckListPanel && deckListPanel->IsShown()) deckListPanel->LoadDeck();
}

void CardInfoPanel::RecheckTreasurePanel() {
    if (recheckTreasurePanel) recheckTreasurePanel();
}

void CardInfoPanel::PlayCue(void (audio::SoundManager::*cue)()) {
    if (auto* sound = audio::SoundManager::instanceSM) (sound->*cue)();
}

namespace {

void BuildPictureAndTexts(CardInfoPanel& panel, platform::Node& window) {
    auto& frame = window.AddChild("cardFrame");
    // The card frame at the size of a card picture shown at 1.3.
    frame.position = {-160, 300};
    frame.size = {260, 364};
    panel.cardFrame = &frame.AddComponent<platform::Image>("CardFrame/1");
    auto& picture = window.AddChild("cardImage", frame.position, kPictureFallbackSize);
    panel.cardImage = &picture.AddComponent<platform::Image>();

    panel.cardNameText = &AddText(window, "cardNameText", {0, 525}, {620, 56}, 40, platform::TextAlign::Center);
    panel.cardNameText->fitOneLine = true;
    panel.cardRankText = &AddText(window, "cardRankText", {160, 460}, {300, 50}, 30);
    panel.cardRankText->color = {0.95f, 0.8f, 0.3f, 1};
    panel.cardTypeText = &AddText(window, "cardTypeText", {160, 404}, {300, 50}, 30);
    panel.elementTypeText = &AddText(window, "elementTypeText", {160, 348}, {300, 50}, 30);

    const struct {
        const char* label;
        const char* name;
        platform::Text** field;
        float y;
    } numbers[] = {{"攻撃力", "attackText", &panel.attackText, 292},
                   {"防御力", "guardText", &panel.guardText, 236},
                   {"回復力", "healText", &panel.healText, 180},
                   {"CT", "coolTimeText", &panel.coolTimeText, 124}};
    for (const auto& number : numbers) {
        AddText(window, std::string(number.name) + "Label", {80, number.y}, {140, 50}, 28).text = number.label;
        *number.field = &AddText(window, number.name, {230, number.y}, {140, 50}, 30, platform::TextAlign::Right);
    }
    panel.effectText = &AddText(window, "effectText", {0, 68}, {640, 58}, 22, platform::TextAlign::Left);
}

void BuildOptionArea(CardInfoPanel& panel, platform::Node& window) {
    auto& area =
        window.AddChild("optionArea", {0, -215}, {kOptionEntrySize.x, kOptionEntrySize.y * content::kMaxCrystals});
    auto& layout = area.AddComponent<platform::LayoutGroup>(platform::LayoutGroup::Kind::Grid, 0);
    layout.cellSize = kOptionEntrySize;
    layout.columns = 1;
    panel.optionArea = &area;
}

// The deck and repository buttons share a place: a card shows only the one that fits it.
void BuildButtons(CardInfoPanel& panel, platform::Node& window) {
    constexpr float y = -525;
    panel.deckInButton = &AddButton(window, "DeckIn", "デッキへ", {-240, y}, [&panel] { panel.DeckIn(); });
    panel.repositoryInButton =
        &AddButton(window, "RepositoryIn", "倉庫へ", {-240, y}, [&panel] { panel.RepositoryIn(); });
    const struct {
        CardTrashKind kind;
        const char* operation;
        void (CardInfoPanel::*trash)();
    } trashes[] = {{CardTrashKind::General, "CardTrash", &CardInfoPanel::CardTrash},
                   {CardTrashKind::Repository, "CardTrashOnRepository", &CardInfoPanel::CardTrashOnRepository},
                   {CardTrashKind::Field, "CardTrashOnField", &CardInfoPanel::CardTrashOnField},
                   {CardTrashKind::Battle, "CardTrashOnBattle", &CardInfoPanel::CardTrashOnBattle}};
    for (const auto& trash : trashes) {
        if (trash.kind != panel.trashKind) continue;
        auto op = trash.trash;
        panel.trashButton = &AddButton(window, trash.operation, "捨てる", {-80, y}, [&panel, op] { (panel.*op)(); });
    }
    panel.useButton = &AddButton(window, "CardUse", "使う", {80, y}, [&panel] { panel.CardUse(); });
    AddButton(window, "ClosePanel", "閉じる", {240, y}, [&panel] { panel.ClosePanel(); });
}

}  // namespace

CardInfoPanel& BuildCardInfoPanel(platform::Node& parent, CardTrashKind trashKind) {
    auto& root = parent.AddChild("CardInfoPanel");
    root.SetActive(false);
    root.size = {platform::kCanvasWidth, platform::kCanvasHeight};
    // The dimmed backdrop catches every tap, so nothing behind the panel reacts while it is open.
    root.AddComponent<platform::Image>("", platform::Color{0, 0, 0, 0.6f});
    auto& panel = root.AddComponent<CardInfoPanel>();
    panel.container = &root;
    panel.trashKind = trashKind;

    auto& window = root.AddChild("window");
    window.size = {660, 1160};
    // Clear of the advertising banner at the bottom of the canvas.
    window.position.y = -platform::kCanvasHeight / 2 + title::AdvertisingService::kBannerHeight + 4 + window.size.y / 2;
    window.AddComponent<platform::Image>("", kWindowColour);
    BuildPictureAndTexts(panel, window);
    BuildOptionArea(panel, window);
    BuildButtons(panel, window);
    return panel;
}

}  // namespace field

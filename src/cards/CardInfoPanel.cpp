#include "cards/CardInfoPanel.h"

#include <string>

#include "audio/SoundManager.h"
#include "cards/CardFace.h"
#include "cards/DeckListPanel.h"
#include "cards/DeckMoves.h"
#include "content/BattleCard.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/PlayerData.h"
#include "ui/Kit.h"

namespace cards {

namespace {

// A crystal line holds its two-line description.
constexpr platform::Vec2 kOptionEntrySize{600, 50};
// A picture may be missing while art is being made; it keeps a card's proportions then.
constexpr platform::Vec2 kPictureFallbackSize{200, 280};

bool CanBeThrownAway(content::CardKind cardType) { return content::FactsOf(cardType).item; }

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
    cardImage->node().scale = monster ? 0.75f : 1.3f;
}

void CardInfoPanel::ShowNumbers(const content::BattleCard& card) {
    facts.Show(card);
    effectText->text = cards::CardEffectText(card);
}

// The lines grow with the player's text size while the list keeps to its room above the
// buttons: a card with many crystals shares the room out (ten fit at the standard size).
void CardInfoPanel::ShowCrystals(const content::BattleCard& card) {
    AddCrystalLines(*optionArea, card, kOptionEntrySize, 1);
}

void CardInfoPanel::ShowFrame(const content::BattleCard& card) { cardFrame->sprite = cards::CardFrameSprite(card); }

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
    if (!run || !battleCard || battleCard->deckInFlag != 0 || !BattleOver()) return;
    if (!MoveToDeck(*run, *battleCard)) return;
    PlayCue(&audio::SoundManager::Equip);
    ClosePanel();
    RefreshDeckViews();
    if (reloadRepositoryPanel) reloadRepositoryPanel();
}

void CardInfoPanel::RepositoryIn() {
    auto* run = state::PlayerData::instancePD;
    if (!run || !battleCard || battleCard->deckInFlag == 0 || !BattleOver()) return;
    if (!MoveToRepository(*run, *battleCard)) return;
    PlayCue(&audio::SoundManager::Equip);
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

void CardInfoPanel::CardTrash() { TrashFromDeck(false); }

void CardInfoPanel::CardTrashOnRepository() {
    if (!ThrowAway(TrashSource::DeckOrRepository)) return;
    DeckCostCheck();
    ClosePanel();
    if (reloadRepositoryPanel) reloadRepositoryPanel();
}

void CardInfoPanel::CardTrashOnField() { TrashFromDeck(true); }

void CardInfoPanel::CardTrashOnBattle() { TrashFromDeck(false); }

void CardInfoPanel::TrashFromDeck(bool rebuildHand) {
    if (!ThrowAway(TrashSource::Deck)) return;
    DeckCostCheck();
    if (rebuildHand && rebuildFieldHand) rebuildFieldHand();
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

    panel.cardNameText = &ui::AddText(window, "cardNameText", "", {0, 525}, {620, 56}, 40, platform::TextAlign::Center);
    panel.cardNameText->fitOneLine = true;
    panel.facts.rank = &ui::AddText(window, "cardRankText", "", {160, 460}, {300, 50}, 30, platform::TextAlign::Left);
    panel.facts.rank->color = {0.95f, 0.8f, 0.3f, 1};
    panel.facts.kind = &ui::AddText(window, "cardTypeText", "", {160, 404}, {300, 50}, 30, platform::TextAlign::Left);
    panel.facts.element = &ui::AddText(window, "elementTypeText", "", {160, 348}, {300, 50}, 30, platform::TextAlign::Left);

    const struct {
        const char* label;
        const char* name;
        platform::Text** field;
        float y;
    } numbers[] = {{"攻撃力", "attackText", &panel.facts.attack, 292},
                   {"防御力", "guardText", &panel.facts.guard, 236},
                   {"回復力", "healText", &panel.facts.heal, 180},
                   {"CT", "coolTimeText", &panel.facts.coolTime, 124}};
    for (const auto& number : numbers) {
        ui::AddText(window, std::string(number.name) + "Label", number.label, {80, number.y}, {140, 50}, 28, platform::TextAlign::Left);
        *number.field = &ui::AddText(window, number.name, "", {230, number.y}, {140, 50}, 30, platform::TextAlign::Right);
    }
    panel.effectText = &ui::AddText(window, "effectText", "", {0, 68}, {640, 58}, 22, platform::TextAlign::Left);
}

void BuildOptionArea(CardInfoPanel& panel, platform::Node& window) {
    auto& area =
        window.AddChild("optionArea", {0, -215}, {kOptionEntrySize.x, kOptionEntrySize.y * cards::kMaxCrystals});
    auto& layout = area.AddComponent<platform::LayoutGroup>(platform::LayoutGroup::Kind::Grid, 0);
    layout.cellSize = kOptionEntrySize;
    layout.columns = 1;
    panel.optionArea = &area;
}

// The deck and repository buttons share a place: a card shows only the one that fits it.
void BuildButtons(CardInfoPanel& panel, platform::Node& window) {
    constexpr float y = -525;
    panel.deckInButton = &ui::AddButton(window, "DeckIn", "デッキへ", {-240, y}, {140, 80}, [&panel] { panel.DeckIn(); });
    panel.repositoryInButton =
        &ui::AddButton(window, "RepositoryIn", "倉庫へ", {-240, y}, {140, 80}, [&panel] { panel.RepositoryIn(); });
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
        panel.trashButton = &ui::AddButton(window, trash.operation, "捨てる", {-80, y}, {140, 80}, [&panel, op] { (panel.*op)(); });
    }
    panel.useButton = &ui::AddButton(window, "CardUse", "使う", {80, y}, {140, 80}, [&panel] { panel.CardUse(); });
    ui::AddButton(window, "ClosePanel", "閉じる", {240, y}, {140, 80}, [&panel] { panel.ClosePanel(); });
}

}  // namespace

CardInfoPanel& BuildCardInfoPanel(platform::Node& parent, CardTrashKind trashKind) {
    // The dimmed backdrop catches every tap, so nothing behind the panel reacts while it is open.
    auto& root = ui::AddOverlay(parent, "CardInfoPanel", 0.6f);
    auto& panel = root.AddComponent<CardInfoPanel>();
    panel.container = &root;
    panel.trashKind = trashKind;

    auto& window = ui::AddFramedPanel(root, "window", {0, 0}, {660, 1160});
    ui::KeepAboveBanner(window);
    BuildPictureAndTexts(panel, window);
    BuildOptionArea(panel, window);
    BuildButtons(panel, window);
    return panel;
}

}  // namespace cards

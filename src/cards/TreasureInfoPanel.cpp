/*
 * Holds one found card until the player decides where it goes. Offer takes ownership, draws the
 * card and sets which buttons work; DeckIn, RepositoryIn and Trash then each give the card up and
 * finish in Close, which hides the panel and tells the screen. A refused DeckIn leaves both card
 * and panel as they were. The builder wires the widgets and buttons, while the deck list link and
 * the closing callback are left for the screen to set and may stay empty.
 */
#include "cards/TreasureInfoPanel.h"

#include "cards/CardFace.h"
#include "cards/DeckListPanel.h"
#include "cards/DeckMoves.h"
#include "content/ObjectExtension.h"
#include "content/TableCards.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/PlayerData.h"
#include "ui/Kit.h"

namespace cards {

namespace {

// Two columns of these keep ten crystals clear of the buttons.
constexpr platform::Vec2 kCrystalLine{280, 60};

bool IsItem(const content::BattleCard& card) { return content::FactsOf(card.cardType).item; }

}  // namespace

// Clones the row, so later changes to the card never reach the table.
std::unique_ptr<content::BattleCard> CopyOfTableCard(content::CardKind cardType, int id) {
    const content::BattleCard* row = content::TableCard(cardType, id);
    return row ? content::ObjectExtension::DeepClone(*row) : nullptr;
}

void TreasureInfoPanel::Offer(std::unique_ptr<content::BattleCard> card) {
    // Looked up only while unset, so a run assigned earlier stays in use.
    if (!playerData) playerData = state::PlayerData::instancePD;
    optionArea->DestroyChildren();
    battleCard = std::move(card);
    // With no card, Trash is the one way out, so it is enabled here even though it is otherwise
    // kept for items.
    if (!battleCard) {
        deckInButton->interactable = repositoryInButton->interactable = false;
        trashButton->interactable = true;
        return;
    }
    ShowCard();
    AddCrystalLines(*optionArea, *battleCard, kCrystalLine, 2);
    CheckDeckCount();
    repositoryInButton->interactable = true;
    trashButton->interactable = IsItem(*battleCard);
}

// Needs a non-null battleCard, which Offer checks first.
void TreasureInfoPanel::ShowCard() {
    auto& card = *battleCard;
    cardImage->sprite = card.PicturePath();
    cardImage->SetNativeSize();
    cardNameText->text = card.cardName;
    const bool monster = card.cardType == content::CardKind::Monster;
    // An axe's attack comes from the party level, so it must be computed before the facts are
    // shown: base attack 3 at level 4 gives 12. Without a run the level counts as 0, and so does
    // the attack.
    if (card.cardType == content::CardKind::Axe) card.LoadCardLevel(playerData ? playerData->level : 0);
    cardImage->node().scale = monster ? 0.75f : 1.3f;
    facts.Show(card);
    cardInfoText->text = card.cardInfo;
    cardFrame->sprite = CardFrameSprite(card);
}

// Runs on each offer and again after deck changes, because a card moved out of the deck can make
// room for this one. A null battleCard turns the deck button off.
void TreasureInfoPanel::CheckDeckCount() {
    if (!playerData) return;
    playerData->DeckCostCheck();
    deckCostText->text = std::to_string(playerData->deckCost) + " / " + std::to_string(playerData->deckMaxNum);
    deckInButton->SetEnabled(battleCard && playerData->CanJoinDeck(*battleCard), state::PlayerData::kDeckCostShort);
}

// A hidden panel needs no refresh, as Offer does the same check for the next card.
void TreasureInfoPanel::RecheckIfShown() {
    if (node().ActiveInHierarchy()) CheckDeckCount();
}

void TreasureInfoPanel::DeckIn() {
    // PutInDeck checks the cost again and takes the card only on success; on refusal battleCard
    // still owns it and the panel stays open for another choice.
    if (!playerData || !deckInButton->interactable || !PutInDeck(*playerData, battleCard)) return;
    CheckDeckCount();
    Close();
}

void TreasureInfoPanel::RepositoryIn() {
    if (!battleCard || !playerData || !repositoryInButton->interactable) return;
    // The repository has no cost check, so this cannot be refused once the guards above have
    // passed.
    PutInRepository(*playerData, std::move(battleCard));
    Close();
}

void TreasureInfoPanel::Trash() {
    if (!trashButton->interactable) return;
    // Does nothing when the offer was null, so the panel still closes and the screen goes on.
    battleCard.reset();
    Close();
}

// Leaves the offer pending: the card and the buttons are untouched while the deck is viewed.
void TreasureInfoPanel::ShowDeck() {
    if (deckListPanel) deckListPanel->Open();
}

void TreasureInfoPanel::Close() {
    // Hidden before the callback runs, so a callback that shows the panel again is not undone.
    node().SetActive(false);
    if (onClosed) onClosed();
}

TreasureInfoPanel& BuildTreasureInfoPanel(platform::Node& panel, platform::Node& frame, const std::string& title) {
    using platform::Color;
    using platform::TextAlign;
    using ui::AddButton;
    using ui::AddPanel;
    using ui::AddText;
    constexpr Color kLight = ui::theme::kLightText;
    auto& treasure = panel.AddComponent<TreasureInfoPanel>();
    AddText(frame, "treasureTitle", title, {0, 520}, {600, 60}, 40, TextAlign::Center, Color{1, 0.85f, 0.3f, 1});
    auto& cardFrame = AddPanel(frame, "cardFrame", {-160, 280}, {260, 364}, Color::White(), "CardFrame/1");
    treasure.cardFrame = cardFrame.GetComponent<platform::Image>();
    auto& picture = AddPanel(frame, "cardImage", {-160, 280}, {200, 280}, Color::White());
    treasure.cardImage = picture.GetComponent<platform::Image>();
    treasure.cardNameText = &AddText(frame, "cardNameText", "", {150, 430}, {320, 50}, 34, TextAlign::Left, kLight);
    treasure.cardNameText->fitOneLine = true;
    treasure.facts.rank = &AddText(frame, "cardRankText", "", {150, 380}, {320, 44}, 30, TextAlign::Left, Color{0.95f, 0.8f, 0.3f, 1});
    treasure.facts.kind = &AddText(frame, "cardTypeText", "", {150, 335}, {320, 40}, 26, TextAlign::Left, kLight);
    treasure.facts.element = &AddText(frame, "elementTypeText", "", {150, 290}, {320, 40}, 26, TextAlign::Left, kLight);
    // Each row carries the address of the pointer it fills, so the loop below can create a number
    // text and store it in the matching facts field.
    const struct {
        const char* label;
        const char* name;
        platform::Text** field;
        float y;
    } numbers[] = {{"攻撃力", "attackText", &treasure.facts.attack, 240},
                   {"防御力", "guardText", &treasure.facts.guard, 195},
                   {"回復力", "healText", &treasure.facts.heal, 150},
                   {"CT", "coolTimeText", &treasure.facts.coolTime, 105}};
    for (const auto& n : numbers) {
        AddText(frame, std::string(n.name) + "Label", n.label, {90, n.y}, {140, 40}, 26, TextAlign::Left, kLight);
        *n.field = &AddText(frame, n.name, "", {230, n.y}, {120, 40}, 28, TextAlign::Right, kLight);
    }
    treasure.cardInfoText = &AddText(frame, "cardInfoText", "", {0, 20}, {600, 100}, 24, TextAlign::Left, kLight);
    // Room for two columns of 280 and five rows of 60, which makes ten crystal lines.
    auto& crystals = frame.AddChild("optionArea", {0, -190}, {560, 300});
    auto& grid = crystals.AddComponent<platform::LayoutGroup>(platform::LayoutGroup::Kind::Grid, 0);
    grid.cellSize = kCrystalLine;
    grid.columns = 2;
    treasure.optionArea = &crystals;
    AddText(frame, "deckCostLabel", "デッキコスト", {-150, -375}, {200, 44}, 26, TextAlign::Center, kLight);
    treasure.deckCostText = &AddText(frame, "deckCostText", "", {50, -375}, {180, 44}, 30, TextAlign::Center, kLight);
    AddButton(frame, "ShowDeck", "デッキ確認", {230, -375}, {170, 60}, [&treasure] { treasure.ShowDeck(); }, 26);
    treasure.deckInButton = &AddButton(frame, "DeckIn", "デッキへ", {-210, -490}, {190, 84}, [&treasure] { treasure.DeckIn(); }, 30);
    treasure.repositoryInButton =
        &AddButton(frame, "RepositoryIn", "倉庫へ", {0, -490}, {190, 84}, [&treasure] { treasure.RepositoryIn(); }, 30);
    treasure.trashButton = &AddButton(frame, "Trash", "捨てる", {210, -490}, {190, 84}, [&treasure] { treasure.Trash(); }, 30);
    return treasure;
}

}  // namespace cards

/*
 * Rebuilds the run's deck as a grid of card tiles with the cost above it, whenever the panel is
 * enabled or reopened. Tiles are made first and then scaled together, since their size depends on
 * how many there are. A tapped tile hands its card to ShowCardInfo, which passes it on to the
 * detail panel if one is linked.
 */
#include "cards/DeckListPanel.h"

#include <string>

#include "cards/CardInfoPanel.h"
#include "cards/DeckListObj.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/PlayerData.h"
#include "ui/Kit.h"

namespace cards {

namespace {

constexpr platform::Vec2 kDeckAreaSize{640, 820};
constexpr int kColumns = 5;
// A tile is 200 x 280 and fills most of its cell.
constexpr float kTileWidth = 200;
constexpr float kCellAspect = 280.0f / 200.0f;
constexpr float kTileShareOfCell = 0.94f;

}  // namespace

void DeckListPanel::OnEnable() { LoadDeck(); }

void DeckListPanel::LoadDeck() {
    if (!deckArea) return;
    // Old tiles go before the run is looked up, so with no run the area is left empty instead of
    // showing tiles for cards that may be gone.
    deckArea->DestroyChildren();
    auto* run = state::PlayerData::instancePD;
    if (!run) return;
    for (auto& card : run->battleDeck) BuildDeckListObj(*deckArea, *card);
    FitTilesToArea(static_cast<int>(run->battleDeck.size()));
    run->DeckCostCheck();
    deckCountText->text = "デッキコスト " + std::to_string(run->deckCost) + " / " + std::to_string(run->deckMaxNum);
}

// The deck has no card limit, only a cost limit, so a long deck gets smaller tiles instead of
// running off the panel.
void DeckListPanel::FitTilesToArea(int tileCount) {
    // Adds columns until the rows fit the height. 20 cards in 5 columns make 4 rows of 179.2, or
    // 716.8 of 820. A 21st would need 5 rows (896), so it gets 6 columns: 4 rows of about 149.3,
    // with tiles scaled to about 0.5.
    auto* layout = deckArea->GetComponent<platform::LayoutGroup>();
    int columns = kColumns;
    auto cellWidth = [&] { return kDeckAreaSize.x / static_cast<float>(columns); };
    auto rows = [&] { return (tileCount + columns - 1) / columns; };
    while (static_cast<float>(rows()) * cellWidth() * kCellAspect > kDeckAreaSize.y) ++columns;
    layout->columns = columns;
    layout->cellSize = {cellWidth(), cellWidth() * kCellAspect};
    const float tileScale = cellWidth() * kTileShareOfCell / kTileWidth;
    for (auto& child : deckArea->children())
        if (!child->IsDestroyed()) child->scale = tileScale;
    layout->Arrange();
}

void DeckListPanel::Open() {
    // Activating the hidden node rebuilds the list through OnEnable; a panel already on screen
    // gets no such call and must reload here.
    if (IsShown())
        LoadDeck();
    else
        container->SetActive(true);
}

void DeckListPanel::ClosePanel() { container->SetActive(false); }

bool DeckListPanel::IsShown() const { return container && container->ActiveInHierarchy(); }

void DeckListPanel::ShowCardInfo(content::BattleCard& card) {
    if (cardInfoPanel) cardInfoPanel->LoadCardData(card);
}

DeckListPanel& BuildDeckListPanel(platform::Node& parent, cards::CardInfoPanel* cardInfoPanel) {
    auto& root = ui::AddOverlay(parent, "deckListPanel", 0.6f);
    auto& panel = root.AddComponent<DeckListPanel>();
    panel.container = &root;
    panel.cardInfoPanel = cardInfoPanel;
    // A detail panel already linked to another deck list keeps that link.
    if (cardInfoPanel && !cardInfoPanel->deckListPanel) cardInfoPanel->deckListPanel = &panel;

    auto& window = ui::AddFramedPanel(root, "window", {0, 0}, {680, 1040});

    auto& cost = window.AddChild("deckCountText", {0, 460}, {620, 60});
    panel.deckCountText = &cost.AddComponent<platform::Text>("", 36, platform::Color::White());

    auto& area = window.AddChild("deckArea", {0, -20}, kDeckAreaSize);
    area.AddComponent<platform::LayoutGroup>(platform::LayoutGroup::Kind::Grid, 0);
    panel.deckArea = &area;

    ui::AddButton(window, "ClosePanel", "閉じる", {0, -470}, {200, 70}, [&panel] { panel.ClosePanel(); });
    return panel;
}

}  // namespace cards

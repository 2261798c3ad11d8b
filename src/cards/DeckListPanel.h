#pragma once

#include "cards/IShowCardInfo.h"
#include "platform/Component.h"
#include "platform/Text.h"

namespace cards {
class CardInfoPanel;
}
namespace platform {
class Node;
}

namespace cards {

// A read-only list of the run's deck with its cost. The base camp, the field (also from its
// treasure panel) and the battle open it; a tap on a tile opens the card detail panel.
class DeckListPanel : public platform::Component, public IShowCardInfo {
public:
    // The deck may have changed while the panel was hidden, and its tiles point into it.
    void OnEnable() override;

    // Rebuilds the tiles and the cost text from the run state.
    void LoadDeck();
    // LoadDeck, then shows the panel (what the screens' deck buttons do).
    void Open();
    void ClosePanel();
    bool IsShown() const;

    void ShowCardInfo(content::BattleCard& card) override;

    platform::Node* container = nullptr;
    platform::Node* deckArea = nullptr;
    platform::Text* deckCountText = nullptr;
    cards::CardInfoPanel* cardInfoPanel = nullptr;

private:
    void FitTilesToArea(int tileCount);
};

// The panel template, hidden until opened. With a card detail panel, each is linked to the
// other; build the detail panel after this one so that it draws on top.
DeckListPanel& BuildDeckListPanel(platform::Node& parent, cards::CardInfoPanel* cardInfoPanel = nullptr);

}  // namespace cards

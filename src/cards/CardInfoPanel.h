#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cards/CardFace.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace audio {
class SoundManager;
}
namespace cards {
class DeckListPanel;
}
namespace content {
class BattleCard;
}
namespace platform {
class Node;
}

namespace cards {

// Each screen binds the trash button to its own way of throwing a card away.
enum class CardTrashKind { General, Repository, Field, Battle };

// The card detail panel of the field, the battle and the base camp: one card of the run in
// full, and the moves that fit the screen and the card. It works on the card object in the
// run's lists, so a move or a removal is seen by every list that holds it.
class CardInfoPanel : public platform::Component {
public:
    // Fills and shows the panel for a card held by the run's deck or repository.
    void LoadCardData(content::BattleCard& _battleCard);
    void ClosePanel();
    bool IsShown() const;

    void CheckDeckCount();
    void DeckIn();
    void RepositoryIn();
    void LoadRepository();
    void CardUse();

    void CardTrash();
    void CardTrashOnRepository();
    void CardTrashOnField();
    void CardTrashOnBattle();

    // Null once the card shown has been thrown away or used up.
    content::BattleCard* battleCard = nullptr;
    CardTrashKind trashKind = CardTrashKind::General;

    platform::Node* container = nullptr;
    platform::Image* cardFrame = nullptr;
    platform::Image* cardImage = nullptr;
    platform::Text* cardNameText = nullptr;
    CardFacts facts;
    platform::Text* effectText = nullptr;  // what the card does, made from its numbers
    platform::Node* optionArea = nullptr;
    platform::Button* deckInButton = nullptr;
    platform::Button* repositoryInButton = nullptr;
    platform::Button* trashButton = nullptr;
    platform::Button* useButton = nullptr;

    cards::DeckListPanel* deckListPanel = nullptr;

    // What the screen around the panel provides; an unset hook is skipped.
    // The base camp's repository panel: its LoadRepository.
    std::function<void()> reloadRepositoryPanel;
    // The field's hand display, rebuilt after a deck card is thrown away or used up.
    std::function<void()> rebuildFieldHand;
    // The treasure panel's deck button re-check; the hook does nothing while that panel is hidden.
    std::function<void()> recheckTreasurePanel;
    // True once the battle has ended and written its own copy of the deck back to the run;
    // until then the trash and the deck moves are hidden, since they would find nothing.
    std::function<bool()> battleDeckReturned;
    // Using a field item on the field (its effects, the use panel, the hand); called with the card.
    std::function<void(content::BattleCard&)> useFieldItem;

private:
    int PlayerLevel() const;
    bool TrashAllowed() const;
    bool BattleOver() const;
    enum class TrashSource { Deck, DeckOrRepository };
    bool ThrowAway(TrashSource source);
    // Throws away the deck card shown; `rebuildHand` on the field, whose hand shows the deck.
    void TrashFromDeck(bool rebuildHand);
    void DeckCostCheck();
    void RefreshDeckViews();
    void PlayCue(void (audio::SoundManager::*cue)());
    void ShowPicture(content::BattleCard& card);
    void ShowNumbers(const content::BattleCard& card);
    void ShowCrystals(const content::BattleCard& card);
    void ShowFrame(const content::BattleCard& card);
    void SetButtons(const content::BattleCard& card);
    void ReloadDeckListIfShown();
    void RecheckTreasurePanel();

    std::vector<std::unique_ptr<content::BattleCard>> thrownAway;
};

// The panel template, hidden until a card is loaded. The trash button calls the operation
// of `trashKind`.
CardInfoPanel& BuildCardInfoPanel(platform::Node& parent, CardTrashKind trashKind = CardTrashKind::General);

}  // namespace cards

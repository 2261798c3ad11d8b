#pragma once

#include <functional>
#include <string>

#include "content/Condition.h"
#include "platform/Component.h"

namespace audio {
class SoundManager;
}
namespace cards {
class TreasureInfoPanel;
}
namespace platform {
class Image;
class Node;
class Text;
}  // namespace platform
namespace state {
class PlayerData;
}

namespace field {

class MoveManager;
class PlayerStatus;

// The field event panel: a treasure, a buff or a trap is applied to the run when the panel
// opens, and its three texts tell what happened. Closing it hands a found card to the
// treasure panel or lets the rows advance.
class FieldInfoPanel : public platform::Component {
public:
    void ShowEvent();
    void ShowInventory();

    void SetItem();
    void SetBuff();
    void SetTrap();
    void PitTrap();
    // A trap that gives a condition for a few turns (`trap` names its texts).
    void ConditionTrap(int trap, content::Condition condition);

    int eventType = 0;
    int eventID = 0;
    int eventEffect = 0;
    bool dropFlag = false;

    platform::Image* eventIcon = nullptr;
    platform::Text* eventTitleText = nullptr;
    platform::Text* fukidashiText = nullptr;
    platform::Text* messageText = nullptr;
    MoveManager* moveManager = nullptr;
    cards::TreasureInfoPanel* treasureInfoPanel = nullptr;
    PlayerStatus* playerStatusView = nullptr;

    state::PlayerData* playerData = nullptr;
    audio::SoundManager* soundManager = nullptr;


private:
    void SetTexts(const std::string& title, const std::string& bubble, const std::string& message);
    // The three-way rule of every trap; `hit` applies the effect and returns the hit message.
    void RunTrap(int trap, const std::function<std::string()>& hit);
    void AddCondition(content::Condition condition);
    int Percent(int percent) const;
    void RefreshStatus();
};

// Offers the card of a treasure (`effectType` 0 a battle item, 1 a field item, else an action
// card), counting the find of an item in the profile. A number the table does not hold offers
// nothing, so only leaving it behind is possible.
void OfferFind(cards::TreasureInfoPanel& panel, int id, int effectType);

}  // namespace field

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "field/FieldTables.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace audio {
class SoundManager;
}
namespace cards {
class CardInfoPanel;
class TreasureInfoPanel;
}  // namespace cards
namespace content {
class BattleCard;
class TalkDatabase;
}  // namespace content
namespace platform {
class DialogueRunner;
class Image;
class LayoutGroup;
class Node;
class Slider;
}  // namespace platform
namespace state {
class GameData;
class PlayerData;
}  // namespace state
namespace services {
class Advertising;
}

namespace field {

class FieldCard;
class FieldInfoPanel;
class MapManager;
class PlayerStatus;
class UseItemPanel;

// The controller of the field screen. It shows the floor as six rows of cards in perspective
// (the front row is the one the player chooses from), applies each step's conditions and
// starts the chosen card's event. Everything that must outlive the screen is in the run state;
// every entry rebuilds the field from it.
//
// The whole field is one sequence, Walk: the story or the banner, then step after step (advance
// the rows, wait for a choice, take the step, start its event) until a screen change. Where an
// event hands over to a panel or a scene, the walk waits for its hand-back (FieldEventOff) on a
// HandOff, and goes on inside that call, in the frame the panel or the scene ended.
class MoveManager : public platform::Component {
public:
    void Start() override;
    void OnDestroy() override;

    // Called by the chosen card: the walk takes the step at once.
    bool CanChoose(const FieldCard& card) const;
    void Move(int _eventType, int _eventID, int _eventEffect);
    // The hand-back of a panel, a scene or the banner: the rows advance (once, however many
    // hand back before they do), unless the field is leaving.
    void FieldEventOff();
    void AdvanceFieldCard();
    void CreateFirstMap();
    void MapStart();
    float CharacterPosImage(int _posX);
    void PoisonCheck();
    void DarknessCheck();
    void CreateHandCard();
    void MapChange(int _dungeonID);

    // Buttons and the dialogue script.
    void QuickReturn();
    void Warp();
    void ShowMapName();
    void TalkEventStart(const std::string& eventTalk);
    void HandViewOff();
    void HandViewOn();
    void SetEventKey(const std::string& _eventName);
    void SetEventkey_shoukai();
    void ResetEventKey();
    void RecordFlag();
    void GetCapture();
    // A story's gift: action card `id` as a found treasure; a story of a flagged cell gives it
    // once per save. An id outside the table gives nothing and the field goes on.
    void GetActionCard(int id);
    void EventBattle();
    // The named boss battles (content::NamedBattles): each sets its story key and starts the battle.
    void NamedBattle(const std::string& eventKey);
    void MoveSEPlay();

    // A field item used from the card detail panel: its effect, the use panel, the hand.
    void UseFieldItemCard(content::BattleCard& card);
    // Takes a card out of the deck (a broken or used-up item). The card stays alive with the
    // screen, since a view that is not rebuilt yet may still point at it.
    void RemoveFromDeck(content::BattleCard& card);

    bool WaitingForChoice() const { return waitingForChoice; }
    nlohmann::ordered_json StateJson() const;

    int playerPosX = 0;
    int playerPosY = 0;
    int depth = 0;
    FieldCard* selectFieldCard = nullptr;
    std::array<platform::Node*, kRowHolders> fieldCards{};
    platform::LayoutGroup* zerolayoutGroup = nullptr;
    platform::Node* characterPos = nullptr;
    platform::Node* moveArea = nullptr;
    std::array<platform::Image*, kColumns> moveIcons{};
    std::array<platform::Image*, 4> maskObj{};
    platform::Slider* mapSlider = nullptr;
    platform::Node* poisonAlert = nullptr;
    platform::Node* handView = nullptr;
    platform::Node* handArea = nullptr;
    FieldInfoPanel* fieldInfoPanel = nullptr;
    cards::TreasureInfoPanel* treasureInfoPanel = nullptr;
    UseItemPanel* useItemPanel = nullptr;
    cards::CardInfoPanel* cardInfoPanel = nullptr;
    platform::Node* mapNameView = nullptr;
    platform::Node* antenAnim = nullptr;
    platform::Node* returnPanel = nullptr;
    MapManager* mapManager = nullptr;
    PlayerStatus* playerStatus = nullptr;
    platform::DialogueRunner* dialogue = nullptr;

    state::GameData* gameData = nullptr;
    state::PlayerData* playerData = nullptr;
    audio::SoundManager* soundManager = nullptr;
    content::TalkDatabase* talkDatabase = nullptr;
    services::Advertising* advertising = nullptr;

private:
    void CreateRow(int holder, int mapRow);
    std::vector<FieldCard*> CardsOf(int holder) const;
    void StartDialogue(const std::string& message, std::function<void()> whenNoScene);
    std::string TalkName(int talkID) const;
    bool Flagged(int id) const;
    void Blackout();
    struct FieldEvent {
        int type;
        int id;
        int effect;
    };
    platform::Sequence Walk();
    platform::Sequence WaitForHandBack();
    platform::Sequence AdvanceRows();
    void TakeStep();
    platform::Sequence Event(FieldEvent event);
    void Announce(const FieldEvent& event);
    void FindTreasure(int id);
    void OfferTreasure(int id);
    platform::Sequence ShowEvent();
    void HandBack();
    void LeaveFor(std::string screen);
    platform::Sequence Leave(std::string screen);
    platform::Sequence MapNameSequence();

    platform::HandOff wake;              // the walk waits here for a hand-back or a choice
    bool handedBack = false;             // a hand-back the walk has not taken yet
    std::optional<FieldEvent> chosen;    // the tapped card's event, until the walk takes it
    bool waitingForChoice = false;
    bool advancing = false;
    bool leaving = false;
    // Counts the steps that move the field on (an advance, a panel, a battle, a screen
    // change), so that a message without a scene can be told from one whose scene moved on.
    int progress = 0;
    std::vector<std::unique_ptr<content::BattleCard>> removedCards;
};

}  // namespace field

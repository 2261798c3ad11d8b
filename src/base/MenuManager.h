#pragma once

#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/IShowCardInfo.h"
#include "platform/Component.h"

namespace audio {
class MusicManager;
class SoundManager;
}  // namespace audio
namespace cards {
class CardInfoPanel;
class DeckListPanel;
}
namespace field {
class PlayerStatus;
}  // namespace field
namespace platform {
class Button;
class DialogueRunner;
class Node;
}  // namespace platform
namespace state {
class PlayerData;
}

namespace base {

class RepositoryPanel;
class UpGradeListPanel;

// The base camp "Menu": every expedition returns here. Opening it restores the party, shows
// the status, starts the camp's music and plays a story dialogue that is waiting; the menu
// buttons open the camp's panels.
class MenuManager : public platform::Component, public cards::IShowCardInfo {
public:
    void Start() override;
    // While locked by a dialogue: unlocks once no scene plays any more, so a scene that ends
    // without ButtonsOn cannot leave the camp unusable.
    void Update(float dt) override;
    bool NeedsFrames() const override;
    void OnDestroy() override;

    // Gives the dialogue the menu's operations; the screen adds them as it is built.
    void AddDialogueOperations();
    void TalkCheck();
    // Plays `scenes` one after the other, each once the one before it has ended.
    void PlayScenes(const std::vector<std::string>& scenes);
    void TalkEventStart(const std::string& eventTalk);
    void ResetTalkEvent();
    void ButtonsOff();
    void ButtonsOn();
    bool IsLocked() const { return locked; }
    void TanuTengMusicOn();
    void MenuMusicOn();

    void ShowCardInfo(content::BattleCard& card) override;
    void ShowDeck();
    void ShowRepository();
    void ShowDungeonPanel();
    void ShowUpGradeListPanel();
    void ShowOfferListPanel();
    void ShowOfferShopPanel();
    void ShowImageTablePanel();
    void ShowItemShopPanel();
    void ShowTutorialPanel();
    void ShowSaveDataPanel();
    // Redraws the status bar after a panel changed the run's fragments, stones or HP.
    void RefreshStatus();

    // Which panel is open (the topmost), its tab and sort order, and whether the menu is locked.
    nlohmann::ordered_json StateJson() const;

    state::PlayerData* playerData = nullptr;
    audio::SoundManager* soundManager = nullptr;
    audio::MusicManager* musicManager = nullptr;
    platform::DialogueRunner* dialogue = nullptr;

    cards::DeckListPanel* deckListPanel = nullptr;
    cards::CardInfoPanel* cardInfoPanel = nullptr;
    std::vector<platform::Button*> menuButtons;
    std::vector<platform::Node*> buttonObject;

    RepositoryPanel* repository = nullptr;
    UpGradeListPanel* workshop = nullptr;
    platform::Node* reipositoryPanel = nullptr;
    platform::Node* upGradeListPanel = nullptr;
    platform::Node* offerListPanel = nullptr;
    platform::Node* itemShopPanel = nullptr;
    // Built by the field's dungeon choice; the menu button does nothing until it is set.
    platform::Node* dungeonPanel = nullptr;
    platform::Node* offerShopPanel = nullptr;
    platform::Node* imageTablePanel = nullptr;
    platform::Node* saveDataPanel = nullptr;
    platform::Node* tutorialPanel = nullptr;
    field::PlayerStatus* playerStatus = nullptr;

private:
    void Show(platform::Node* panel);
    bool SceneRunning() const;
    bool locked = false;
    // Scenes waiting for the one on screen to end.
    std::deque<std::string> nextScenes;
};

}  // namespace base

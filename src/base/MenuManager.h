#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace audio {
class MusicManager;
class SoundManager;
}  // namespace audio
namespace field {
class PlayerStatus;
}
namespace platform {
class Button;
class Node;
}  // namespace platform
namespace state {
class PlayerData;
}

namespace base {

// The base camp "Menu": every expedition returns here. Opening it restores the party, shows
// the status, starts the camp's music and plays a story dialogue that is waiting.
class MenuManager : public platform::Component {
public:
    void Start() override;

    void TalkCheck();
    void TalkEventStart(const std::string& eventTalk);
    void ResetTalkEvent();
    void ButtonsOff();
    void ButtonsOn();
    void ShowSaveDataPanel();
    void TanuTengMusicOn();
    void MenuMusicOn();

    state::PlayerData* playerData = nullptr;
    audio::SoundManager* soundManager = nullptr;
    audio::MusicManager* musicManager = nullptr;

    // The screen's dialogue script; while none is attached, a waiting story key stays waiting
    // and the menu stays usable.
    std::function<void(const std::string& message)> dialogue;

    std::vector<platform::Button*> menuButtons;
    std::vector<platform::Node*> buttonObject;
    platform::Node* saveDataPanel = nullptr;
    field::PlayerStatus* playerStatus = nullptr;
};

}  // namespace base

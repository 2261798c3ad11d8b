#pragma once

#include "platform/Component.h"
#include "title/SlotEntryView.h"

namespace audio {
class SoundManager;
}
namespace platform {
class Node;
class Text;
}  // namespace platform
namespace state {
class GameData;
class PlayerData;
}  // namespace state

namespace title {

// One entry of the base camp's save list. A tap writes the run into the slot at once (there
// is no confirmation); if the file cannot be written the player is told and the entry keeps
// showing what the slot still holds.
class PlayDataSaveNode : public platform::Component {
public:
    void Start() override;

    void LoadData();
    void SavePlayData();

    int dataIndex = 0;
    SlotEntryView view;
    // The window that reports a failed save, and its text.
    platform::Node* failureWindow = nullptr;
    platform::Text* failureText = nullptr;

    state::GameData* gameData = nullptr;
    state::PlayerData* playerData = nullptr;
    audio::SoundManager* soundManager = nullptr;
};

}  // namespace title

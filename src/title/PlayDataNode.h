#pragma once

#include "platform/Component.h"
#include "title/SlotEntryView.h"

namespace audio {
class SoundManager;
}
namespace platform {
class Animator;
}
namespace state {
class GameData;
}

namespace title {

class TitleManager;

// One entry of the title's load list. Tapping a saved slot darkens the screen, loads the
// slot into the profile and, a second later, continues in the base camp.
class PlayDataNode : public platform::Component {
public:
    static constexpr float kChangeSceneDelay = 1.0f;

    void Start() override;

    // Shows the slot as the profile holds it now.
    void Show();
    void LoadData();
    void ChangeScene();

    int dataIndex = 0;
    SlotEntryView view;
    TitleManager* titleManager = nullptr;
    platform::Animator* antenAnim = nullptr;

    state::GameData* gameData = nullptr;
    audio::SoundManager* soundManager = nullptr;
};

}  // namespace title

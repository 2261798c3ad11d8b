#pragma once

#include "platform/Component.h"

namespace audio {
class MusicManager;
}
namespace state {
class GameData;
}

namespace title {

// Two ways back after the game has been cleared. The dungeon choice lives in the base camp,
// so that is where both lead.
class ClearPanel : public platform::Component {
public:
    static constexpr const char* kDungeonScreen = "Menu";

    void Start() override;

    void TopScene();
    void AdTopScene();

    state::GameData* gameData = nullptr;
    audio::MusicManager* musicManager = nullptr;
};

}  // namespace title

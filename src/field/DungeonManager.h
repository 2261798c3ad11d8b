#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace audio {
class SoundManager;
}
namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform
namespace state {
class GameData;
class PlayerData;
}  // namespace state

namespace field {

// One dungeon of the panel: it opens once the offering points reach its threshold and never
// locks again.
class DungeonNode : public platform::Component {
public:
    void OnEnable() override;

    int dungeonID = 0;
    int needOfferPoint = 0;
    platform::Node* mask = nullptr;
    platform::Button* button = nullptr;
};

// The dungeon panel of the base camp: choosing a node shows the departure button, which
// writes the start of the expedition into the run and opens the field.
class DungeonManager : public platform::Component {
public:
    void OnEnable() override;

    void ShowDungeonPanel();
    void DungeonSelect(int _id);
    void SetGoButton();
    void DungeonGo();
    void ChangeMap();
    void CloseWindow();

    int selectDungeonID = 0;
    platform::Node* goButton = nullptr;
    platform::Text* goButtonText = nullptr;
    platform::Node* antenAnim = nullptr;
    platform::Node* lastDungeonNode = nullptr;
    platform::Node* dragonDungeon = nullptr;
    std::vector<DungeonNode*> pastGodNodes;  // shown once the god of their floor was met

    state::GameData* gameData = nullptr;
    state::PlayerData* playerData = nullptr;
    audio::SoundManager* soundManager = nullptr;

private:
    void LookUpServices();
    bool departing = false;
};

// The panel, hidden, and the base camp's button that opens it (returned, so that the camp can
// switch it off with its other buttons).
platform::Button& BuildDungeonPanel(platform::Node& menuRoot, platform::Vec2 buttonPosition, platform::Vec2 buttonSize);

}  // namespace field

#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace platform {
class Button;
class Image;
class Node;
class Slider;
class Text;
}  // namespace platform

namespace settings_panel {

// The settings panel of the title screen and the base camp: the two volumes with their bars,
// the battle speed, the text size and 揺れを減らす. Every change is saved and acts at once.
class SettingsPanel : public platform::Component {
public:
    void ShowSettingsPanel();
    void CloseSettingsPanel();
    void ChangeMusicVolume(int steps);
    void ChangeEffectVolume(int steps);
    // From a tap or a drag on a volume's bar: the nearest step.
    void SetMusicVolume(int percent);
    void SetEffectVolume(int percent);
    void SetBattleSpeed(int speed);
    void SetLargeText(bool large);
    void SetReduceShake(bool reduce);
    // Shows the values the settings hold now.
    void Refresh();

    platform::Node* container = nullptr;
    platform::Text* musicVolumeText = nullptr;
    platform::Slider* musicVolumeBar = nullptr;
    platform::Text* effectVolumeText = nullptr;
    platform::Slider* effectVolumeBar = nullptr;
    std::array<platform::Image*, 3> speedButtons{};  // ×1, ×2, ×4
    std::array<platform::Image*, 2> textButtons{};   // standard, large
    std::array<platform::Image*, 2> shakeButtons{};  // shakes on, reduced
};

// The hidden panel, above everything built before it.
SettingsPanel& BuildSettingsPanel(platform::Node& root);
// The button that opens it ("ShowSettingsPanel").
platform::Button& AddSettingsButton(platform::Node& parent, SettingsPanel& panel, platform::Vec2 position,
                                    platform::Vec2 size);

}  // namespace settings_panel

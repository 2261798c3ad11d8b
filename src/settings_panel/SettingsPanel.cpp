/*
 * Builds the settings window and keeps what it shows in step with PlayerSettings, which holds the
 * values; the panel itself stores only pointers to its widgets. A tap or a drag calls a panel
 * method, which hands the new value to PlayerSettings and then calls Refresh to read the values
 * back and repaint the widgets. Refresh uses the widget pointers unchecked, so it may run only
 * once the window is fully built. Without a PlayerSettings instance the changes do nothing and the
 * panel shows default values.
 */
#include "settings_panel/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "audio/SoundManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "settings/PlayerSettings.h"
#include "ui/Kit.h"

namespace settings_panel {

using settings::PlayerSettings;

namespace {

using platform::Color;
using platform::Vec2;

constexpr Color kLight = ui::theme::kLightText;
constexpr Color kButton = ui::theme::kButton;
constexpr Color kChosen = ui::theme::kOptionOn;
constexpr Vec2 kStepButton{84, 72};
constexpr Vec2 kChoiceButton{120, 72};

// Stays silent when there is no SoundManager, so the panel also works without audio.
void PlaySelect() {
    if (auto* sound = audio::SoundManager::instanceSM) sound->Select();
}

std::string Percent(int value) { return std::to_string(value) + "%"; }

// The bar under a volume: a tap or a drag along it sets the volume to the nearest step.
class VolumeBar : public platform::Component {
public:
    // The callback gets a whole percent from 0 to 100 and must not be empty, as it is called
    // without a check.
    explicit VolumeBar(std::function<void(int)> setPercent) : setPercent(std::move(setPercent)) {}

    // Press and drag share one absolute mapping: the volume follows where the finger is, not how
    // far it moved.
    bool OnPointerDown(const platform::PointerEvent& event) override { return SetFrom(event); }
    bool OnBeginDrag(const platform::PointerEvent& event) override { return SetFrom(event); }
    bool OnDrag(const platform::PointerEvent& event) override { return SetFrom(event); }

private:
    bool SetFrom(const platform::PointerEvent& event) {
        // The node's size is in its own units and the pointer is compared with a world position,
        // so the width is scaled first. The position is taken as the middle of the bar.
        const float width = node().size.x * node().WorldScale();
        const float left = node().WorldPosition().x - width / 2;
        // With a world width of 560 centred at x 300, the left end is 20 and a press at 440 gives
        // 420 / 560 = 0.75, so 75 percent. A bar without width gives 0 instead of a division by
        // zero.
        const float fraction = width > 0 ? (event.position.x - left) / width : 0;
        // A drag that runs past either end stays at 0 or 100.
        setPercent(static_cast<int>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 100)));
        return true;
    }

    std::function<void(int)> setPercent;
};

// The two widgets of a row that Refresh updates later; the row only points to them.
struct VolumeRow {
    platform::Text* value;
    platform::Slider* bar;
};

// One builder serves both volumes through the two member pointers: `change` receives a signed
// count of steps, `setTo` a percent. The callbacks keep a reference to the panel, so it must
// outlive the row.
VolumeRow AddVolumeRow(platform::Node& frame, const char* label, const std::string& name, float y,
                       SettingsPanel& panel, void (SettingsPanel::*change)(int), void (SettingsPanel::*setTo)(int)) {
    ui::AddText(frame, name + "Label", label, {-187, y}, {226, 60}, 34, platform::TextAlign::Left, kLight);
    ui::AddButton(frame, name + "Down", "－", {40, y}, kStepButton, [&panel, change] { (panel.*change)(-1); }, 40);
    auto& value = ui::AddText(frame, name + "Text", "", {150, y}, {120, 60}, 34, platform::TextAlign::Center, kLight);
    ui::AddButton(frame, name + "Up", "＋", {260, y}, kStepButton, [&panel, change] { (panel.*change)(1); }, 40);
    // A strip a finger can hit, with the thin bar drawn in it.
    auto& strip = frame.AddChild(name + "Bar", {0, y - 62}, {560, 48});
    // Fully transparent, so only the thin bar inside the strip is seen.
    strip.AddComponent<platform::Image>("", Color{0, 0, 0, 0});
    // The strip is as wide as the drawn bar, 560, so the finger's place on it matches the same
    // place on the bar.
    strip.AddComponent<VolumeBar>([&panel, setTo](int percent) { (panel.*setTo)(percent); });
    auto& bar = strip.AddChild("bar", {0, 0}, {560, 16});
    // The range is in percent, which lets Refresh assign a volume without converting it.
    auto& slider = bar.AddComponent<platform::Slider>(0, 100, 100);
    return {&value, &slider};
}

// Returns the button's image because Refresh marks the chosen option by colour alone.
platform::Image& AddChoice(platform::Node& frame, const std::string& name, const char* label, Vec2 at,
                           std::function<void()> choose) {
    return *ui::AddButton(frame, name, label, at, kChoiceButton, std::move(choose), 34)
                .node()
                .GetComponent<platform::Image>();
}

}  // namespace

// The values are refreshed before the window appears, so a change made elsewhere while it was
// closed shows at once.
void SettingsPanel::ShowSettingsPanel() {
    PlaySelect();
    Refresh();
    container->SetActive(true);
}

// Nothing is saved or undone here, since each change already went to PlayerSettings when it was
// made.
void SettingsPanel::CloseSettingsPanel() { container->SetActive(false); }

// The buttons pass -1 or 1. The sum is handed on without a limit here, and the row then shows the
// value PlayerSettings kept.
void SettingsPanel::ChangeMusicVolume(int steps) {
    if (!PlayerSettings::instance) return;
    PlayerSettings::instance->SetMusicVolume(PlayerSettings::instance->Current().musicVolume +
                                             steps * PlayerSettings::kVolumeStep);
    Refresh();
}

// The effect heard at once is the new volume's.
void SettingsPanel::ChangeEffectVolume(int steps) {
    if (!PlayerSettings::instance) return;
    PlayerSettings::instance->SetEffectVolume(PlayerSettings::instance->Current().effectVolume +
                                              steps * PlayerSettings::kVolumeStep);
    Refresh();
    PlaySelect();
}

void SettingsPanel::SetMusicVolume(int percent) {
    if (!PlayerSettings::instance) return;
    PlayerSettings::instance->SetMusicVolume(percent);
    Refresh();
}

void SettingsPanel::SetEffectVolume(int percent) {
    if (!PlayerSettings::instance) return;
    // A drag reports many positions, so the sound plays only when the stored volume really
    // changed. The stored value is compared, not `percent`, because PlayerSettings decides what it
    // keeps.
    const int before = PlayerSettings::instance->Current().effectVolume;
    PlayerSettings::instance->SetEffectVolume(percent);
    Refresh();
    if (PlayerSettings::instance->Current().effectVolume != before) PlaySelect();
}

// `speed` is the multiplier itself (1, 2 or 4), not a button index.
void SettingsPanel::SetBattleSpeed(int speed) {
    if (!PlayerSettings::instance) return;
    PlayerSettings::instance->SetBattleSpeed(speed);
    PlaySelect();
    Refresh();
}

void SettingsPanel::SetLargeText(bool large) {
    if (!PlayerSettings::instance) return;
    PlayerSettings::instance->SetLargeText(large);
    PlaySelect();
    Refresh();
}

void SettingsPanel::SetReduceShake(bool reduce) {
    if (!PlayerSettings::instance) return;
    PlayerSettings::instance->SetReduceShake(reduce);
    PlaySelect();
    Refresh();
}

void SettingsPanel::Refresh() {
    const PlayerSettings::Values values =
        PlayerSettings::instance ? PlayerSettings::instance->Current() : PlayerSettings::Values{};
    musicVolumeText->text = Percent(values.musicVolume);
    musicVolumeBar->value = static_cast<float>(values.musicVolume);
    effectVolumeText->text = Percent(values.effectVolume);
    effectVolumeBar->value = static_cast<float>(values.effectVolume);
    // Same order as in BuildSettingsPanel, since index i links a speed to its button. A battle
    // speed of 2 lights the button at index 1; a value outside the list lights none.
    const int speeds[] = {1, 2, 4};
    for (std::size_t i = 0; i < speedButtons.size(); ++i)
        speedButtons[i]->color = speeds[i] == values.battleSpeed ? kChosen : kButton;
    // In both pairs index 0 is the choice for false and index 1 the one for true, so exactly one
    // of the two is lit.
    textButtons[0]->color = values.largeText ? kButton : kChosen;
    textButtons[1]->color = values.largeText ? kChosen : kButton;
    shakeButtons[0]->color = values.reduceShake ? kButton : kChosen;
    shakeButtons[1]->color = values.reduceShake ? kChosen : kButton;
}

SettingsPanel& BuildSettingsPanel(platform::Node& root) {
    auto& window = ui::AddWindow(root, "settingsPanel", {660, 980});
    // The component sits on the window's own node, which is also the node that is shown and
    // hidden.
    auto& panel = window.AddComponent<SettingsPanel>();
    panel.container = &window;
    auto& frame = ui::FrameOf(window);
    ui::AddText(frame, "heading", "設定", {0, 420}, {600, 70}, 44, platform::TextAlign::Center, kLight);

    const VolumeRow music = AddVolumeRow(frame, "BGMの音量", "MusicVolume", 240, panel, &SettingsPanel::ChangeMusicVolume,
                                          &SettingsPanel::SetMusicVolume);
    panel.musicVolumeText = music.value;
    panel.musicVolumeBar = music.bar;
    const VolumeRow effect =
        AddVolumeRow(frame, "効果音の音量", "EffectVolume", 80, panel, &SettingsPanel::ChangeEffectVolume,
                     &SettingsPanel::SetEffectVolume);
    panel.effectVolumeText = effect.value;
    panel.effectVolumeBar = effect.bar;

    ui::AddText(frame, "battleSpeedLabel", "バトルの速さ", {-187, -80}, {226, 60}, 34, platform::TextAlign::Left,
                   kLight);
    const int speeds[] = {1, 2, 4};
    for (std::size_t i = 0; i < 3; ++i) {
        // Captured by value, since the callback runs long after the loop and its array are gone.
        const int speed = speeds[i];
        // The centres fall at x -10, 116 and 242; with buttons 120 wide that leaves gaps of 6.
        panel.speedButtons[i] = &AddChoice(frame, "BattleSpeed" + std::to_string(speed), ("×" + std::to_string(speed)).c_str(),
                                           {-10.0f + 126.0f * static_cast<float>(i), -80},
                                           [&panel, speed] { panel.SetBattleSpeed(speed); });
    }

    ui::AddText(frame, "textSizeLabel", "文字の大きさ", {-150, -200}, {300, 60}, 34, platform::TextAlign::Left,
                   kLight);
    panel.textButtons[0] = &AddChoice(frame, "TextStandard", "標準", {83, -200}, [&panel] { panel.SetLargeText(false); });
    panel.textButtons[1] = &AddChoice(frame, "TextLarge", "大きい", {209, -200}, [&panel] { panel.SetLargeText(true); });

    ui::AddText(frame, "reduceShakeLabel", "揺れを減らす", {-150, -320}, {300, 60}, 34, platform::TextAlign::Left,
                   kLight);
    panel.shakeButtons[0] = &AddChoice(frame, "ShakeOn", "しない", {83, -320}, [&panel] { panel.SetReduceShake(false); });
    panel.shakeButtons[1] = &AddChoice(frame, "ShakeReduced", "する", {209, -320}, [&panel] { panel.SetReduceShake(true); });

    ui::AddButton(frame, "CloseSettingsPanel", "閉じる", {0, -420}, {300, 80}, [&panel] { panel.CloseSettingsPanel(); }, 36);
    // Has to come last: each pointer that Refresh follows is set by now.
    panel.Refresh();
    return panel;
}

// Needs a panel from BuildSettingsPanel, which sets the container used here. The button's callback
// refers to the panel, so the panel must outlive the button.
platform::Button& AddSettingsButton(platform::Node& parent, SettingsPanel& panel, platform::Vec2 position,
                                    platform::Vec2 size) {
    auto& button = ui::AddButton(parent, "ShowSettingsPanel", "設定", position, size,
                                    [&panel] { panel.ShowSettingsPanel(); }, 30);
    // The open panel covers its own button too.
    panel.container->SetAsLastSibling();
    return button;
}

}  // namespace settings_panel

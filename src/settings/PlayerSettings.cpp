/*
 * Holds the player's choices, checks them on the way in and writes them to the device preferences
 * on every change. The first component to claim the instance reads the stored values at Awake and
 * puts the text size into the engine. The other choices are not pushed anywhere; game code asks
 * for them through static functions, which give the defaults while there is no instance.
 * Automation gets a view of the values and operations that run the same setters as other callers.
 */
#include "settings/PlayerSettings.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/SingleInstance.h"

namespace settings {

PlayerSettings* PlayerSettings::instance = nullptr;

namespace {

constexpr const char* kMusicKey = "settings.musicVolume";
constexpr const char* kEffectKey = "settings.effectVolume";
constexpr const char* kSpeedKey = "settings.battleSpeed";
constexpr const char* kLargeTextKey = "settings.largeText";
constexpr const char* kReduceShakeKey = "settings.reduceShake";
// Fails every range check in Read, so a key that was never stored leaves its default in place.
constexpr int kUnset = -1;

// Used for stored values, which are refused and not rounded: a stored 35 is no multiple of 10, so
// the default of 100 is taken.
bool IsVolume(int percent) { return percent >= 0 && percent <= 100 && percent % PlayerSettings::kVolumeStep == 0; }
bool IsSpeed(int speed) { return speed == 1 || speed == 2 || speed == 4; }

// Adding half a step before the whole-number division rounds to the nearest step: 34 gives 39 / 10
// * 10 = 30, and 35 gives 40. The clamp comes last, so 250 ends at 100 and -20 at 0.
int RoundedVolume(int percent) {
    const int step = PlayerSettings::kVolumeStep;
    return std::clamp((percent + step / 2) / step * step, 0, 100);
}

}  // namespace

PlayerSettings::~PlayerSettings() { platform::ReleaseSingleInstance(instance, *this); }

void PlayerSettings::Awake() {
    // A component that loses the claim stops here, with default values and nothing registered.
    if (!platform::ClaimSingleInstance(instance, *this)) return;
    values = Read(engine().preferences());
    Apply();
    RegisterAutomation();
}

void PlayerSettings::OnDestroy() {
    // Without this test, a component that lost the claim would remove the operations of the one in
    // use and reset its text size.
    if (instance != this) return;
    auto& automation = engine().automation();
    automation.UnregisterState("Settings");
    // These names have to match those in RegisterAutomation; one left out would keep an operation
    // that points at a destroyed object.
    for (const char* op :
         {"BattleSpeed1", "BattleSpeed2", "BattleSpeed4", "TextStandard", "TextLarge", "ShakeOn", "ShakeReduced"})
        automation.UnregisterOperation(std::string("Settings.") + op);
    engine().readingTextScale = 1;
    platform::ReleaseSingleInstance(instance, *this);
}

PlayerSettings::Values PlayerSettings::Read(const platform::Preferences& preferences) {
    Values read;
    if (const int music = preferences.GetInt(kMusicKey, kUnset); IsVolume(music)) read.musicVolume = music;
    if (const int effect = preferences.GetInt(kEffectKey, kUnset); IsVolume(effect)) read.effectVolume = effect;
    if (const int speed = preferences.GetInt(kSpeedKey, kUnset); IsSpeed(speed)) read.battleSpeed = speed;
    // Only 0 and 1 count as an answer, so a stored 2 leaves the default and is not taken as true.
    if (const int large = preferences.GetInt(kLargeTextKey, kUnset); large == 0 || large == 1) read.largeText = large == 1;
    if (const int reduce = preferences.GetInt(kReduceShakeKey, kUnset); reduce == 0 || reduce == 1)
        read.reduceShake = reduce == 1;
    return read;
}

// Writes the five values together, so the first change also stores the defaults of the others.
void PlayerSettings::Store() {
    auto& preferences = engine().preferences();
    preferences.SetInt(kMusicKey, values.musicVolume);
    preferences.SetInt(kEffectKey, values.effectVolume);
    preferences.SetInt(kSpeedKey, values.battleSpeed);
    preferences.SetInt(kLargeTextKey, values.largeText ? 1 : 0);
    preferences.SetInt(kReduceShakeKey, values.reduceShake ? 1 : 0);
    preferences.Save();
}

// The volumes reach the audio managers through MusicFactor and EffectFactor, which they
// read every frame; the text size is the engine's, as the painter draws every reading text.
void PlayerSettings::Apply() { engine().readingTextScale = values.largeText ? kLargeTextScale : 1; }

void PlayerSettings::SetMusicVolume(int percent) {
    values.musicVolume = RoundedVolume(percent);
    Store();
}

void PlayerSettings::SetEffectVolume(int percent) {
    values.effectVolume = RoundedVolume(percent);
    Store();
}

void PlayerSettings::SetBattleSpeed(int speed) {
    // A speed outside 1, 2 and 4 falls back to 1, not to the speed set before: asking for 3 while
    // at 4 gives 1.
    values.battleSpeed = IsSpeed(speed) ? speed : 1;
    Store();
}

void PlayerSettings::SetLargeText(bool large) {
    values.largeText = large;
    // The text size is the one value copied into the engine, so this setter has to apply it; the
    // others are picked up at the next read.
    Apply();
    Store();
}

// A battle reads it as its screen is built, like the speed.
void PlayerSettings::SetReduceShake(bool reduce) {
    values.reduceShake = reduce;
    Store();
}

// A stored 70 becomes a factor of 0.7. The 1 without an instance equals the default of 100
// percent.
float PlayerSettings::MusicFactor() { return instance ? static_cast<float>(instance->values.musicVolume) / 100 : 1; }
float PlayerSettings::EffectFactor() { return instance ? static_cast<float>(instance->values.effectVolume) / 100 : 1; }
int PlayerSettings::BattleSpeed() { return instance ? instance->values.battleSpeed : 1; }
bool PlayerSettings::ReduceShake() { return instance && instance->values.reduceShake; }

void PlayerSettings::RegisterAutomation() {
    auto& automation = engine().automation();
    // The values are read each time the state is asked for, so it shows later changes without
    // registering again.
    automation.RegisterState("Settings", [this] {
        nlohmann::ordered_json j;
        j["musicVolume"] = values.musicVolume;
        j["effectVolume"] = values.effectVolume;
        j["battleSpeed"] = values.battleSpeed;
        j["largeText"] = values.largeText;
        j["reduceShake"] = values.reduceShake;
        return j;
    });
    // speed is captured by value, so each operation keeps its own number after the loop has moved
    // on.
    for (int speed : {1, 2, 4})
        automation.RegisterOperation("Settings.BattleSpeed" + std::to_string(speed), [this, speed] { SetBattleSpeed(speed); });
    automation.RegisterOperation("Settings.TextStandard", [this] { SetLargeText(false); });
    automation.RegisterOperation("Settings.TextLarge", [this] { SetLargeText(true); });
    // The names speak of the shake and the setting of its reduction, so ShakeOn passes false.
    automation.RegisterOperation("Settings.ShakeOn", [this] { SetReduceShake(false); });
    automation.RegisterOperation("Settings.ShakeReduced", [this] { SetReduceShake(true); });
}

}  // namespace settings

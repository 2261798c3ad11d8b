#pragma once

#include "platform/Component.h"

namespace platform {
class Preferences;
}

namespace settings {

// What the player chooses in the settings panel: music and effect volume, battle speed, text
// size and 揺れを減らす (no screen shakes in battle). Kept in the device preferences, never in the save file, and applied at once:
// the audio managers multiply every cue by the volumes, the battle divides its waits by the
// speed, and reading texts grow with the text size.
class PlayerSettings : public platform::Component {
public:
    static PlayerSettings* instance;

    static constexpr int kVolumeStep = 10;  // percent
    static constexpr float kLargeTextScale = 1.25f;

    struct Values {
        int musicVolume = 100;   // percent, 0 to 100 in steps of 10
        int effectVolume = 100;  // percent, 0 to 100 in steps of 10
        int battleSpeed = 1;     // 1, 2 or 4; 1 is the battle's own timing
        bool largeText = false;
        bool reduceShake = false;
        bool operator==(const Values&) const = default;
    };

    ~PlayerSettings() override;
    void Awake() override;
    void OnDestroy() override;

    const Values& Current() const { return values; }
    // Each keeps to its range (a volume to a step, a speed to 1, 2 or 4) and is saved at once.
    void SetMusicVolume(int percent);
    void SetEffectVolume(int percent);
    void SetBattleSpeed(int speed);
    void SetLargeText(bool large);
    void SetReduceShake(bool reduce);

    // What the game applies; the defaults when the service is absent (a test of one screen).
    static float MusicFactor();
    static float EffectFactor();
    static int BattleSpeed();
    static bool ReduceShake();

    // The stored values; one that is missing, of another type or out of range is the default,
    // the others are kept.
    static Values Read(const platform::Preferences& preferences);

private:
    void Store();
    void Apply();
    void RegisterAutomation();

    Values values;
};

}  // namespace settings

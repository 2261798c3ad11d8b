#pragma once

#include <string>

#include "platform/Component.h"

namespace platform {
class AudioChannel;
}

namespace audio {

// The sound effects: one at a time on the effect channel, so a new effect cuts off the one
// still playing. Every effect plays at the player's effect volume, which this keeps on the
// channel (the effects of other screens play there too); a missing clip is silent.
class SoundManager : public platform::Component {
public:
    static SoundManager* instanceSM;

    ~SoundManager() override;
    void Awake() override;
    void Update(float dt) override;
    bool NeedsFrames() const override;
    void OnDestroy() override;

    void Select();
    void Equip();
    void Trash();
    void Heal();
    void Trap();
    void Success();
    void ItemGet();
    void Warp();
    void Draw();
    void Dead();
    void Bonus();
    void SoulGet();
    void Offer();
    void Save();
    void UpGrade();
    void LevelUpdate();
    void Warning();
    void Cancel();
    void Cash();
    void Clear();
    void Set();
    void Attack();
    void Attack2();
    void Win();
    void Lose();
    void BlackJack();
    void Bust();
    void Rotation();
    void SoundStop();

    platform::AudioChannel* audioSE = nullptr;

private:
    void Play(const std::string& path);
    void RegisterAutomation();
    void ApplyVolume();

    float appliedFactor = -1;
};

}  // namespace audio

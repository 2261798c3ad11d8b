#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace platform {
class AudioChannel;
}

namespace audio {

// The background music: one piece at a time on the music channel, each at its own volume.
// Music keeps playing across screen changes; only a music operation, CutOut or a fade
// changes it. A piece whose clip is missing plays as silence.
class MusicManager : public platform::Component {
public:
    static MusicManager* instanceMM;

    ~MusicManager() override;
    void Awake() override;
    void Update(float dt) override;
    bool NeedsFrames() const override;
    void OnDestroy() override;

    void OpeningMusic();
    void MenuMusic();
    void FieldMusic(const std::string& mapName);
    void BattleMusic();
    void BossMusic();
    void GodMusic();
    void LastBattle();
    void TanuTengMusic();
    void MichaelMusic();
    void RainyMusic();
    void YukidokeMusic();
    void WasureMusic();

    void CutOut();
    void FadeOutMusic();
    void FadeOutMusicF();
    // Lowers the volume in coarse steps of 0.05 down to 0.1, then in fine steps of 0.01 to 0,
    // waiting `time` after each step. It never stops the clip, and a piece started meanwhile
    // is faded by the remaining steps.
    platform::Sequence FadeOut(float time);

    platform::AudioChannel* audioME = nullptr;
    // The volume of the piece as its cue sets it; the channel gets it times the player's
    // music volume, which may change while the piece plays.
    float cueVolume = 1;

private:
    void Play(const std::string& path, float volume);
    void SetVolume(float volume);
    void RegisterAutomation();

    float appliedFactor = 1;
};

}  // namespace audio

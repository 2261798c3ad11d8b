#pragma once

#include <map>
#include <set>
#include <string>

#include <SDL_mixer.h>

#include "platform/Backend.h"

namespace platform::sdl {

// The effect channel: one SDL_mixer channel, so a new effect cuts the one playing (WAV).
// Until the device is open (or when there is none) it only keeps what it was asked.
class MixerEffectChannel : public AudioChannel {
public:
    static constexpr int kChannel = 0;

    explicit MixerEffectChannel(const bool& deviceOpen) : deviceOpen(deviceOpen) {}
    ~MixerEffectChannel() override;
    MixerEffectChannel(const MixerEffectChannel&) = delete;
    MixerEffectChannel& operator=(const MixerEffectChannel&) = delete;

    void SetClip(const AudioClip& c) override { clip = c; }
    const AudioClip& Clip() const override { return clip; }
    void SetLoop(bool l) override { loop = l; }
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override { return deviceOpen && Mix_Playing(kChannel) != 0; }
    void SetVolume(float v) override;
    float Volume() const override { return volume; }

private:
    Mix_Chunk* Load(const AudioClip& c);

    const bool& deviceOpen;
    AudioClip clip;
    bool loop = false;
    float volume = 1;
    std::map<std::string, Mix_Chunk*> loaded;
    std::set<std::string> reported;  // files that did not read, said once
};

}  // namespace platform::sdl

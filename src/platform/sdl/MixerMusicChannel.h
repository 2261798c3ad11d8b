#pragma once

#include <map>
#include <set>
#include <string>

#include <SDL_mixer.h>

#include "platform/Backend.h"

namespace platform::sdl {

// The music channel on SDL_mixer's music stream (OGG). Clips stay loaded once played.
// Until the device is open (or when there is none) it only keeps what it was asked.
class MixerMusicChannel : public AudioChannel {
public:
    explicit MixerMusicChannel(const bool& deviceOpen) : deviceOpen(deviceOpen) {}
    ~MixerMusicChannel() override;
    MixerMusicChannel(const MixerMusicChannel&) = delete;
    MixerMusicChannel& operator=(const MixerMusicChannel&) = delete;

    void SetClip(const AudioClip& c) override { clip = c; }
    const AudioClip& Clip() const override { return clip; }
    void SetLoop(bool l) override { loop = l; }
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;
    void SetVolume(float v) override;
    float Volume() const override { return volume; }
    // Starts what the game asked to play before the device was open.
    void DeviceOpened();
    // Starts the piece asked for while its file did not read yet (the web page fetches the
    // music after the title shows); it plays from its start when its file is there.
    void FilesArrived();

private:
    Mix_Music* Load(const AudioClip& c);

    const bool& deviceOpen;
    AudioClip clip;
    bool loop = false;
    float volume = 1;
    bool started = false;
    bool waitingForFile = false;
    std::map<std::string, Mix_Music*> loaded;
    std::set<std::string> reportedMissing;
};

}  // namespace platform::sdl

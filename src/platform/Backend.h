#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Resources.h"

namespace platform {

class Node;

// One audio channel: a clip, play, stop, volume 0..1.
class AudioChannel {
public:
    virtual ~AudioChannel() = default;
    virtual void SetClip(const AudioClip& clip) = 0;
    virtual const AudioClip& Clip() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;
};

// What differs between the window and the headless run. The game never sees this directly;
// it reaches it through the engine.
class Backend {
public:
    virtual ~Backend() = default;
    virtual std::string PlatformName() const = 0;
    virtual void OpenURL(const std::string& url) = 0;
    // The music channel repeats its clip; the effect channel plays one effect at a time.
    virtual AudioChannel& MusicChannel() = 0;
    virtual AudioChannel& EffectChannel() = 0;
    // Draws the screen, then the persistent root on top of it.
    virtual void Render(Node& screenRoot, Node& persistentRoot) = 0;
    // Writes a PNG of the canvas; false with a reason when this backend cannot.
    virtual bool Screenshot(const std::filesystem::path& file, std::string& error) = 0;
    // The device's clipboard, where a player copies a save code to and from. A backend
    // without one answers false and nullopt.
    virtual bool SetClipboardText(const std::string&) { return false; }
    virtual std::optional<std::string> ClipboardText() { return std::nullopt; }
};

// Records what the game asked of the audio channel, for the headless run and for tests.
class RecordingAudioChannel : public AudioChannel {
public:
    void SetClip(const AudioClip& c) override { clip = c; }
    const AudioClip& Clip() const override { return clip; }
    void SetLoop(bool l) override { loop = l; }
    void Play() override { playing = true; ++playCount; }
    void Stop() override { playing = false; }
    bool IsPlaying() const override { return playing; }
    void SetVolume(float v) override { volume = v < 0 ? 0 : (v > 1 ? 1 : v); }
    float Volume() const override { return volume; }

    AudioClip clip;
    bool loop = false;
    bool playing = false;
    float volume = 1;
    int playCount = 0;
};

}  // namespace platform

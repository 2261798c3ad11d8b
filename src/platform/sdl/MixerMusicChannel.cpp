#include "platform/sdl/MixerMusicChannel.h"

#include <algorithm>
#include <iostream>

namespace platform::sdl {

MixerMusicChannel::~MixerMusicChannel() {
    if (deviceOpen) Mix_HaltMusic();
    for (auto& [file, music] : loaded)
        if (music) Mix_FreeMusic(music);
}

Mix_Music* MixerMusicChannel::Load(const AudioClip& c) {
    const std::string file = c.file.string();
    if (auto it = loaded.find(file); it != loaded.end()) return it->second;
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    // A file that does not read is not kept as such: on the web it may still be on its way.
    if (!music) {
        if (reportedMissing.insert(file).second)
            std::cerr << "rerad: cannot play the music " << file << " (yet): " << Mix_GetError() << "\n";
        return nullptr;
    }
    loaded[file] = music;
    return music;
}

void MixerMusicChannel::Play() {
    started = false;
    waitingForFile = false;
    // The old piece ends whatever becomes of the new one, so it never plays on at the new
    // piece's volume.
    if (deviceOpen) Mix_HaltMusic();
    if (!clip.Exists()) {  // a clip without a file plays as silence
        if (!clip.path.empty() && reportedMissing.insert(clip.path).second)
            std::cerr << "rerad: no music file for " << clip.path << "; playing silence\n";
        return;
    }
    if (!deviceOpen) {
        started = true;
        return;
    }
    Mix_Music* music = Load(clip);
    if (!music) {
        waitingForFile = true;
        return;
    }
    Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
    started = Mix_PlayMusic(music, loop ? -1 : 1) == 0;
}

void MixerMusicChannel::DeviceOpened() {
    if (started) Play();
}

void MixerMusicChannel::FilesArrived() {
    if (waitingForFile) Play();
}

void MixerMusicChannel::Stop() {
    started = false;
    waitingForFile = false;
    if (deviceOpen) Mix_HaltMusic();
}

bool MixerMusicChannel::IsPlaying() const { return started && (!deviceOpen || Mix_PlayingMusic()); }

void MixerMusicChannel::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (deviceOpen) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

}  // namespace platform::sdl

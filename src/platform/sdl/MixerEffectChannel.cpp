#include "platform/sdl/MixerEffectChannel.h"

#include <algorithm>
#include <iostream>

namespace platform::sdl {

MixerEffectChannel::~MixerEffectChannel() {
    if (deviceOpen) Mix_HaltChannel(kChannel);
    for (auto& [file, chunk] : loaded)
        if (chunk) Mix_FreeChunk(chunk);
}

Mix_Chunk* MixerEffectChannel::Load(const AudioClip& c) {
    const std::string file = c.file.string();
    if (auto it = loaded.find(file); it != loaded.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    // A file that does not read is not kept as such: on the web it may still be on its way.
    if (!chunk) {
        if (reported.insert(file).second)
            std::cerr << "rerad: cannot play the sound " << file << " (yet): " << Mix_GetError() << "\n";
        return nullptr;
    }
    loaded[file] = chunk;
    return chunk;
}

void MixerEffectChannel::Play() {
    if (!clip.Exists()) {
        Stop();  // silence still cuts the effect before it
        return;
    }
    if (!deviceOpen) return;
    Mix_Chunk* chunk = Load(clip);
    if (!chunk) return;
    Mix_Volume(kChannel, static_cast<int>(volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(kChannel, chunk, loop ? -1 : 0);
}

void MixerEffectChannel::Stop() {
    if (deviceOpen) Mix_HaltChannel(kChannel);
}

void MixerEffectChannel::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (deviceOpen) Mix_Volume(kChannel, static_cast<int>(volume * MIX_MAX_VOLUME));
}

}  // namespace platform::sdl

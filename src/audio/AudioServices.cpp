#include "audio/AudioServices.h"

#include "platform/Engine.h"

namespace audio {

void AddAudioServices(platform::Node&) {}

}  // namespace audio

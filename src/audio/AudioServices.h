#pragma once

namespace platform {
class Node;
}

namespace audio {

// The music and sound players.
void AddAudioServices(platform::Node& servicesRoot);

}  // namespace audio

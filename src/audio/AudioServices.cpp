/*
 * Hangs the music and sound players under the given services node, each as a component of its own
 * child.
 */
#include "audio/AudioServices.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "platform/Node.h"

namespace audio {

void AddAudioServices(platform::Node& servicesRoot) {
    servicesRoot.AddChild("MusicManager").AddComponent<MusicManager>();
    servicesRoot.AddChild("SoundManager").AddComponent<SoundManager>();
}

}  // namespace audio

#pragma once

namespace platform {
class Node;
}

namespace story {

// The narration store.
void AddStoryServices(platform::Node& servicesRoot);

}  // namespace story

#pragma once

namespace platform {
class Engine;
}

namespace story {

// "Opening", "Event" and "End".
void RegisterStoryScreens(platform::Engine& engine);

}  // namespace story

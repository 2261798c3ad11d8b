#pragma once

namespace platform {
class Engine;
}

namespace base {

// "Menu", the base camp.
void RegisterBaseScreens(platform::Engine& engine);

}  // namespace base

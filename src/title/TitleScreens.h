#pragma once

namespace platform {
class Engine;
}

namespace title {

// "Title" and the screens it leads to until their own subsystems build them.
void RegisterTitleScreens(platform::Engine& engine);

}  // namespace title

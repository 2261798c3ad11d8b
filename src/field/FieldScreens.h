#pragma once

namespace platform {
class Engine;
}

namespace field {

// "Field".
void RegisterFieldScreens(platform::Engine& engine);

}  // namespace field

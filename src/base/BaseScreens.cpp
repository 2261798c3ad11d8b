#include "base/BaseScreens.h"

#include "platform/Engine.h"

namespace base {

void RegisterBaseScreens(platform::Engine&) {}

}  // namespace base

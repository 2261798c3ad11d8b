#include "title/TitleScreens.h"

#include "platform/Engine.h"

namespace title {

void RegisterTitleScreens(platform::Engine&) {}

}  // namespace title

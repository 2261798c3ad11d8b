#include "story/StoryScreens.h"

#include "platform/Engine.h"

namespace story {

void RegisterStoryScreens(platform::Engine&) {}

}  // namespace story

/*
 * Gives the narration store its own child node under the services root.
 */
#include "story/StoryServices.h"

#include "platform/Node.h"
#include "story/NarationDatabase.h"

namespace story {

void AddStoryServices(platform::Node& servicesRoot) {
    servicesRoot.AddChild("NarationDatabase").AddComponent<NarationDatabase>();
}

}  // namespace story

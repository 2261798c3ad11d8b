/*
 * Moves one credit entry upward at the pace EventManager gives each frame.
 */
#include "story/EndingText.h"

#include "platform/Engine.h"
#include "story/EventManager.h"

namespace story {

void EndingText::Awake() {
    speed = kSpeed;
    // Starts from the node's present place: 100 above the anchor gives y = 100, so the first
    // Update causes no jump.
    y = node().position.y - anchor.y;
    eventManager = engine().ScreenRoot().GetComponentInChildren<EventManager>(true);
}

void EndingText::Update(float dt) {
    y += speed * dt * (eventManager ? eventManager->RollSpeed() : 1);
    node().position = {anchor.x, anchor.y + y};
    if (y > kTop) node().Destroy();
}

// It moves every frame until it has gone.
bool EndingText::NeedsFrames() const { return true; }

}  // namespace story

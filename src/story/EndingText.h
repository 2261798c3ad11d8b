#pragma once

#include "platform/Component.h"
#include "platform/Vec.h"

namespace story {

class EventManager;

// One credit roll entry scrolling up at 25 units a second (twice that while the roll is
// fast-forwarded). `y` counts from the entry's anchor, the point at which it sits just
// below the screen; past kTop it has left at the top and removes itself.
class EndingText : public platform::Component {
public:
    static constexpr float kSpeed = 25;
    static constexpr float kTop = 1420;

    explicit EndingText(platform::Vec2 anchor) : anchor(anchor) {}

    void Awake() override;
    void Update(float dt) override;
    bool NeedsFrames() const override;

    float y = 0;
    float speed = kSpeed;
    platform::Vec2 anchor;
    EventManager* eventManager = nullptr;
};

}  // namespace story

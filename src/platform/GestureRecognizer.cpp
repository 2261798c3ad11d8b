/*
 * Follows one press from Down through Move and Tick to Up, each call returning its gestures in
 * order. Down resets the flags the others read. With no press under way they return nothing.
 */
#include "platform/GestureRecognizer.h"

#include <cmath>

namespace platform {

namespace {
// A hold of 0.2499995 s still counts as 0.25, despite rounding.
constexpr double kTimeEpsilon = 1e-6;
}

std::vector<GestureRecognizer::Gesture> GestureRecognizer::Down(Vec2 position, double time) {
    if (pressed) return {};  // one finger only: a second finger is ignored
    pressed = true;
    dragging = false;
    longPressed = false;
    pressAt = position;
    pressTime = time;
    return {{Kind::Down, position, position}};
}

std::vector<GestureRecognizer::Gesture> GestureRecognizer::Move(Vec2 position, double time) {
    if (!pressed) return {};
    // Checked before the distance, so a late first move can give LongPress, then BeginDrag.
    std::vector<Gesture> out = Tick(time);
    if (!dragging) {
        const Vec2 d = position - pressAt;
        // A shift of (9, 12) is 15 units, still a press; (12, 12) drags.
        if (std::hypot(d.x, d.y) < kDragDistance) return out;
        dragging = true;
        out.push_back({Kind::BeginDrag, position, pressAt});
    }
    out.push_back({Kind::Drag, position, pressAt});
    return out;
}

std::vector<GestureRecognizer::Gesture> GestureRecognizer::Up(Vec2 position, double time) {
    if (!pressed) return {};
    // A release at 0.3 s with no earlier Tick gives LongPress and Up, no Click.
    std::vector<Gesture> out = dragging ? std::vector<Gesture>{} : Tick(time);
    out.push_back({Kind::Up, position, pressAt});
    if (dragging)
        out.push_back({Kind::EndDrag, position, pressAt});
    else if (!longPressed)
        out.push_back({Kind::Click, position, pressAt});
    pressed = false;
    dragging = false;
    return out;
}

std::vector<GestureRecognizer::Gesture> GestureRecognizer::Tick(double time) {
    if (!pressed || dragging || longPressed) return {};
    if (time - pressTime + kTimeEpsilon < kLongPressSeconds) return {};
    longPressed = true;
    return {{Kind::LongPress, pressAt, pressAt}};
}

}  // namespace platform

#pragma once

#include <optional>
#include <vector>

#include "platform/Vec.h"

namespace platform {

// Turns one finger's raw down / move / up samples into the gestures the game reacts to.
// A press held kLongPressSeconds without moving is a long press, and its release is no tap;
// moving farther than kDragDistance turns the press into a drag, released as a drop.
class GestureRecognizer {
public:
    static constexpr double kLongPressSeconds = 0.25;
    static constexpr float kDragDistance = 16;  // canvas units

    enum class Kind { Down, Up, Click, LongPress, BeginDrag, Drag, EndDrag };
    struct Gesture {
        Kind kind;
        Vec2 position;      // where the finger is now
        Vec2 pressPosition; // where it went down
        friend bool operator==(const Gesture&, const Gesture&) = default;
    };

    std::vector<Gesture> Down(Vec2 position, double time);
    std::vector<Gesture> Move(Vec2 position, double time);
    std::vector<Gesture> Up(Vec2 position, double time);
    // Called every frame: reports the long press once its time has come.
    std::vector<Gesture> Tick(double time);

    bool IsPressed() const { return pressed; }

private:
    bool pressed = false;
    bool dragging = false;
    bool longPressed = false;
    Vec2 pressAt;
    double pressTime = 0;
};

}  // namespace platform

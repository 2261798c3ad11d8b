#pragma once

#include <vector>

#include "platform/GestureRecognizer.h"
#include "platform/Node.h"
#include "platform/Vec.h"

namespace platform {

class Engine;
class Node;

struct PointerEvent {
    Vec2 position;             // canvas point of the finger
    Node* pressed = nullptr;   // the node the press started on
    Node* over = nullptr;      // the node under the finger now (the drop target for OnDrop)
};

// Delivers gestures to nodes. The node under a point is the topmost (last drawn) active node
// that takes pointer hits (an Image or a Button, unless switched off); the event then bubbles
// up to the nearest node whose component handles it. A button drawn smaller than a finger
// also takes the taps around it, in a kFingerSize square on its centre, unless another
// button's drawn rect or something drawn over it is there; where such areas overlap, the
// button nearest the point wins.
class Input {
public:
    // 44 CSS pixels on a 390-pixel-wide phone (720 canvas units across).
    static constexpr float kFingerSize = 82;

    explicit Input(Engine& engine) : engine(engine) {}

    void PointerDown(Vec2 canvasPoint);
    void PointerMove(Vec2 canvasPoint);
    void PointerUp(Vec2 canvasPoint);
    // The confirm key (space, enter): reads a scene on, as a tap on the dialogue box would.
    // False when no scene is on screen.
    bool ConfirmKey();
    // Called by the engine at the start of each frame (long press timing).
    void Tick();

    Node* HitTest(Vec2 canvasPoint) const;
    // True when some component took a gesture of the finger since it last went down.
    bool HandledSinceDown() const { return handledSinceDown; }
    bool IsPressed() const { return recognizer.IsPressed(); }
    // The node the finger went down on, while it is down (drawn in its pressed state).
    Node* PressedNode() const { return recognizer.IsPressed() ? pressedNode.get() : nullptr; }

private:
    void Deliver(const std::vector<GestureRecognizer::Gesture>& gestures);
    void Deliver(const GestureRecognizer::Gesture& gesture);

    Engine& engine;
    GestureRecognizer recognizer;
    NodeRef pressedNode;
    bool handledSinceDown = false;
};

}  // namespace platform

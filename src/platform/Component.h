#pragma once

#include <functional>
#include <string>

#include "platform/Sequence.h"

namespace platform {

class Node;
class Engine;
struct PointerEvent;

// Behaviour attached to a node. The hooks follow the node's life:
//   Awake      once, when the component first becomes part of an active tree
//   OnEnable   each time it is shown
//   Start      once, before its first Update
//   Update     every frame while shown
//   OnDisable  each time it is hidden (and before destruction)
//   OnDestroy  once, when its node is destroyed at the end of a frame
// Sequences and delayed calls started by a component stop when it is hidden or destroyed.
class Component {
public:
    virtual ~Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    // True while Update would change anything (a fade, a scroll, a countdown, a moving card).
    // The headless clock passes over a frame without running it only while no shown component
    // needs it, so answer true when unsure. A component that overrides Update overrides this
    // too (Node::AddComponent refuses to compile it otherwise).
    virtual bool NeedsFrames() const { return false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Pointer events reach the component of the node under the finger, bubbling up to
    // the nearest ancestor that has a handler. Return true when handled.
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    virtual bool OnPointerUp(const PointerEvent&) { return false; }
    virtual bool OnPointerClick(const PointerEvent&) { return false; }
    virtual bool OnLongPress(const PointerEvent&) { return false; }
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual bool OnDrag(const PointerEvent&) { return false; }
    virtual bool OnEndDrag(const PointerEvent&) { return false; }
    // Sent to the node a drag is released over.
    virtual bool OnDrop(const PointerEvent&) { return false; }

    Node& node() const { return *owner; }
    Engine& engine() const;

    // Runs the sequence up to its first wait at once, then owns it. Others may co_await
    // what it returns.
    RunningSequence StartSequence(Sequence sequence);
    // Calls op after `seconds` of game time, unless this component is hidden or destroyed first.
    void Invoke(std::function<void()> op, float seconds);
    // Stops every sequence and delayed call this component started.
    void StopAllSequences();
    bool HasRunningSequences() const;

    // Named operations, so that animation events and scripts can reach this component.
    void RegisterOperation(const std::string& name, std::function<void()> op);

private:
    friend class Node;
    friend class Engine;
    Node* owner = nullptr;
    bool awoken = false;
    bool started = false;
    bool enabled = false;
    bool updatesPerFrame = false;  // its class overrides Update
};

}  // namespace platform

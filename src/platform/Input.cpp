#include "platform/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace platform {

namespace {

bool TakesHits(const Node& node) {
    if (node.GetComponent<Button>()) return true;
    if (auto* image = node.GetComponent<Image>(); image && image->raycastTarget) return true;
    if (auto* text = node.GetComponent<Text>(); text && text->raycastTarget) return true;
    return false;
}

// A picture or text with no behaviour of its own (a background, a window's panel): small
// buttons' finger areas reach over it.
bool IsPlainPicture(const Node& node) {
    for (const auto& component : node.Components())
        if (!dynamic_cast<const Image*>(component.get()) && !dynamic_cast<const Text*>(component.get())) return false;
    return true;
}

// How far a point lies outside the node's drawn rect (0 inside), in canvas units.
float DistanceOutside(const Node& node, Vec2 p) {
    const Vec2 centre = node.WorldPosition();
    const float s = node.WorldScale();
    const float dx = std::max(std::abs(p.x - centre.x) - node.size.x * s / 2, 0.0f);
    const float dy = std::max(std::abs(p.y - centre.y) - node.size.y * s / 2, 0.0f);
    return std::hypot(dx, dy);
}

// Whether the point is in the button's finger-sized area: its drawn rect grown, where
// smaller, to Input::kFingerSize around the same centre.
bool InFingerArea(const Node& node, Vec2 p) {
    const Vec2 centre = node.WorldPosition();
    const float s = node.WorldScale();
    const float hw = std::max(node.size.x * s, Input::kFingerSize) / 2;
    const float hh = std::max(node.size.y * s, Input::kFingerSize) / 2;
    return std::abs(p.x - centre.x) <= hw && std::abs(p.y - centre.y) <= hh;
}

struct HitSearch {
    Vec2 p;
    Node* topmost = nullptr;  // the last drawn node whose drawn rect holds the point
    Node* nearButton = nullptr;  // the nearest small button whose finger area holds it, drawn after topmost
    float nearDistance = 0;

    void Walk(Node& node) {
        if (!node.activeSelf() || node.IsDestroyed()) return;
        if (TakesHits(node)) {
            if (node.Contains(p)) {
                topmost = &node;
                nearButton = nullptr;  // whatever is drawn over the small buttons covers their areas
            } else if (node.GetComponent<Button>() && InFingerArea(node, p)) {
                const float distance = DistanceOutside(node, p);
                if (!nearButton || distance <= nearDistance) {
                    nearButton = &node;
                    nearDistance = distance;
                }
            }
        }
        node.ForEachChildInDrawOrder([&](Node& child) { Walk(child); });
    }

    // A drawn rect that takes taps itself (a button, a card) always wins; elsewhere the
    // nearest finger area drawn over what is under the point (a background, a window's
    // panel, nothing) takes the tap.
    Node* Result() const {
        if (topmost && !IsPlainPicture(*topmost)) return topmost;
        return nearButton ? nearButton : topmost;
    }
};

// Offers the event to each component from `node` up to the root until one handles it.
template <class Handler>
Node* Bubble(Node* node, Handler handle) {
    for (Node* n = node; n; n = n->parent())
        for (std::size_t i = 0; i < n->Components().size(); ++i)
            if (handle(*n->Components()[i])) return n;
    return nullptr;
}

}  // namespace

Node* Input::HitTest(Vec2 p) const {
    HitSearch search{p};
    search.Walk(engine.ScreenRoot());
    search.Walk(engine.PersistentRoot());
    return search.Result();
}

// Finger input enters the engine here, from the window and from scripts alike, so this is
// where a replay takes it.
void Input::PointerDown(Vec2 p) {
    if (auto* tap = engine.replayTap()) tap->Pointer('d', p);
    Deliver(recognizer.Down(p, engine.Time()));
}
void Input::PointerMove(Vec2 p) {
    if (auto* tap = engine.replayTap()) tap->Pointer('m', p);
    Deliver(recognizer.Move(p, engine.Time()));
}
void Input::PointerUp(Vec2 p) {
    if (auto* tap = engine.replayTap()) tap->Pointer('u', p);
    Deliver(recognizer.Up(p, engine.Time()));
}

bool Input::ConfirmKey() {
    Node* box = engine.ScreenRoot().Find("dialogueBox");
    auto* button = box ? box->GetComponent<Button>() : nullptr;
    if (!button) return false;
    if (auto* tap = engine.replayTap()) tap->Key();
    button->Click();
    return true;
}
void Input::Tick() { Deliver(recognizer.Tick(engine.Time())); }

void Input::Deliver(const std::vector<GestureRecognizer::Gesture>& gestures) {
    for (auto& g : gestures) Deliver(g);
}

namespace {
const char* GestureName(GestureRecognizer::Kind kind) {
    using Kind = GestureRecognizer::Kind;
    switch (kind) {
        case Kind::Down: return "down";
        case Kind::Up: return "up";
        case Kind::Click: return "click";
        case Kind::LongPress: return "long-press";
        case Kind::BeginDrag: return "begin-drag";
        case Kind::Drag: return "drag";
        case Kind::EndDrag: return "end-drag";
    }
    return "?";
}
}  // namespace

void Input::Deliver(const GestureRecognizer::Gesture& g) {
    using Kind = GestureRecognizer::Kind;
    if (engine.IsLoggingEvents())
        engine.LogEvent(std::string("input ") + GestureName(g.kind) + " " + std::to_string(g.position.x) + "," +
                        std::to_string(g.position.y));
    if (g.kind == Kind::Down) {
        Node* hit = HitTest(g.position);
        pressedNode = hit ? hit->Ref() : NodeRef{};
        handledSinceDown = false;
    }
    Node* pressed = pressedNode.get();
    if (!pressed || !pressed->ActiveInHierarchy()) return;
    PointerEvent event{g.position, pressed, HitTest(g.position)};
    auto offer = [this](Node* from, auto handle) {
        Node* handler = Bubble(from, handle);
        handledSinceDown = handledSinceDown || handler;
        return handler;
    };
    switch (g.kind) {
        case Kind::Down: offer(pressed, [&](Component& c) { return c.OnPointerDown(event); }); break;
        case Kind::Up: offer(pressed, [&](Component& c) { return c.OnPointerUp(event); }); break;
        case Kind::LongPress: offer(pressed, [&](Component& c) { return c.OnLongPress(event); }); break;
        case Kind::BeginDrag: offer(pressed, [&](Component& c) { return c.OnBeginDrag(event); }); break;
        case Kind::Drag: offer(pressed, [&](Component& c) { return c.OnDrag(event); }); break;
        case Kind::EndDrag:
            offer(pressed, [&](Component& c) { return c.OnEndDrag(event); });
            if (event.over) offer(event.over, [&](Component& c) { return c.OnDrop(event); });
            break;
        case Kind::Click: {
            // A tap counts only if the finger is released over the same thing it pressed.
            auto clicks = [&](Component& c) { return c.OnPointerClick(event); };
            Node* releasedOver = event.over;
            bool sameTarget = false;
            for (Node* n = releasedOver; n && !sameTarget; n = n->parent()) sameTarget = n == pressed;
            for (Node* n = pressed; n && !sameTarget; n = n->parent()) sameTarget = n == releasedOver;
            if (sameTarget) offer(pressed, clicks);
            break;
        }
    }
}

}  // namespace platform

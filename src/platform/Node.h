#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace platform {

class Engine;
class Node;

namespace detail {
template <class Member>
struct DeclaringClass;
template <class C, class F>
struct DeclaringClass<F C::*> {
    using type = C;
};
// The class whose declaration of a member a type inherits (itself, or a base).
template <auto Member>
using DeclaredIn = typename DeclaringClass<decltype(Member)>::type;
}  // namespace detail

// A link to a node that may be gone by the time it is used (held across frames).
class NodeRef {
public:
    NodeRef() = default;
    Node* get() const { return alive.expired() ? nullptr : node; }
    explicit operator bool() const { return get() != nullptr; }

private:
    friend class Node;
    NodeRef(Node* n, std::weak_ptr<int> a) : node(n), alive(std::move(a)) {}
    Node* node = nullptr;
    std::weak_ptr<int> alive;
};

// One object of a screen: parents own their children, drawn in order (later siblings on top).
// Destroy() is deferred to the end of the frame, so nothing is deleted while a tree is walked.
class Node {
public:
    Node(std::string name, Engine* engine);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    Vec2 position;  // relative to the parent's centre
    Vec2 size;      // unscaled
    float scale = 1;
    float alpha = 1;  // multiplies into every descendant
    // Drawn and hit after the siblings that are not (a raised card over its neighbours),
    // without moving in the child order that layouts follow.
    bool drawOnTop = false;

    Engine& engine() const { return *owningEngine; }
    NodeRef Ref() { return NodeRef(this, aliveToken); }
    Node* parent() const { return parentNode; }
    const std::vector<std::unique_ptr<Node>>& children() const { return childNodes; }
    Node* Child(std::size_t index) const { return childNodes.at(index).get(); }
    std::size_t ChildCount() const { return childNodes.size(); }
    // The children as they are drawn: in order, those marked drawOnTop last.
    template <class Visit>
    void ForEachChildInDrawOrder(Visit&& visit) const {
        for (const bool onTop : {false, true})
            for (std::size_t i = 0; i < childNodes.size(); ++i)
                if (childNodes[i]->drawOnTop == onTop) visit(*childNodes[i]);
    }

    Node& AddChild(std::string childName);
    // A child placed at once: the common case when a screen lays itself out.
    Node& AddChild(std::string childName, Vec2 childPosition, Vec2 childSize);
    // Moves this node under another parent (at the end, or at `index`), keeping its components.
    void SetParent(Node& newParent, int index = -1);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    void SetActive(bool active);
    bool activeSelf() const { return active; }
    bool ActiveInHierarchy() const;

    // Marks the node and its subtree for removal at the end of the frame; hides it now.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }
    void DestroyChildren();

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_same_v<detail::DeclaredIn<&T::Update>, detail::DeclaredIn<&T::NeedsFrames>>,
                      "a component that overrides Update says when it needs frames: override NeedsFrames too");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->updatesPerFrame = !std::is_same_v<detail::DeclaredIn<&T::Update>, Component>;
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Self first, then the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parentNode)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    // Depth first, self included; inactive nodes are searched too when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !active) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : childNodes)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // "a/b/c" below this node, or a bare name: the first node of that name in tree order.
    // Destroyed nodes are never found; inactive ones only when asked.
    Node* Find(const std::string& path, bool includeInactive = false);
    Node* FindChild(const std::string& childName) const;
    std::string Path() const;

    // Position of the centre on the canvas, and the scale applied by every ancestor.
    Vec2 WorldPosition() const;
    float WorldScale() const;
    float WorldAlpha() const;
    bool Contains(Vec2 canvasPoint) const;

    // Calls a named operation registered by a component of this node; false if none.
    bool SendMessage(const std::string& operation);
    void RegisterOperation(const std::string& operation, std::function<void()> op);

    // Depth-first in draw order, self first.
    void Walk(const std::function<void(Node&)>& visit);

private:
    friend class Engine;
    void Attach(std::unique_ptr<Component> component);
    void PropagateActive(bool nowActive);
    void RunAwakeAndEnable(Component& c);
    void RunDisable(Component& c);
    void DestroyNow();  // engine only, at the end of a frame
    // Counts a shown component of this node that will do something in the Update pass (Start
    // or Update), here and in every ancestor, so the pass can pass over subtrees without any.
    void AddOwnFrameWork(int delta);
    void AddFrameWork(int delta);
    std::unique_ptr<Node> Detach();

    Engine* owningEngine;
    Node* parentNode = nullptr;
    std::vector<std::unique_ptr<Node>> childNodes;
    std::vector<std::unique_ptr<Component>> components;
    std::map<std::string, std::function<void()>> operations;
    bool active = true;
    bool destroyed = false;
    int frameWork = 0;     // in this subtree: shown components waiting for Start or overriding Update
    int ownFrameWork = 0;  // the part of frameWork on this node itself
    std::shared_ptr<int> aliveToken = std::make_shared<int>(0);
};

}  // namespace platform

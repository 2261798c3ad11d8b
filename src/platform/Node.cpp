/*
 * Keeps a tree in which parents own their children and children point back to their parent.
 * Changes of visibility through SetActive, SetParent and Attach end in RunAwakeAndEnable or
 * RunDisable, where the component's enabled flag keeps OnEnable and OnDisable paired. Destroy only
 * flags a node and reports it to the engine; DestroyNow later runs the closing callbacks for the
 * whole subtree. World position, scale and alpha are computed up the parent chain on every call,
 * while frameWork is a stored subtree sum that has to be corrected whenever a subtree moves.
 */
#include "platform/Node.h"

#include <algorithm>

#include "platform/Engine.h"

namespace platform {

Node::Node(std::string name, Engine* engine) : name(std::move(name)), owningEngine(engine) {}

Node::~Node() = default;

Node& Node::AddChild(std::string childName) {
    auto child = std::make_unique<Node>(std::move(childName), owningEngine);
    child->parentNode = this;
    Node& ref = *child;
    childNodes.push_back(std::move(child));
    return ref;
}

Node& Node::AddChild(std::string childName, Vec2 childPosition, Vec2 childSize) {
    Node& child = AddChild(std::move(childName));
    child.position = childPosition;
    child.size = childSize;
    return child;
}

void Node::AddOwnFrameWork(int delta) {
    ownFrameWork += delta;
    AddFrameWork(delta);
}

void Node::AddFrameWork(int delta) {
    for (Node* n = this; n; n = n->parentNode) n->frameWork += delta;
}

std::unique_ptr<Node> Node::Detach() {
    if (!parentNode) return nullptr;
    // Takes this subtree's count out of the old ancestors while the parent link still exists. The
    // node keeps its own frameWork, which SetParent then adds to the new chain.
    parentNode->AddFrameWork(-frameWork);
    auto& siblings = parentNode->childNodes;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parentNode = nullptr;
    return self;
}

void Node::SetParent(Node& newParent, int index) {
    if (&newParent == parentNode && index < 0) {
        SetAsLastSibling();
        return;
    }
    // Has to be read before Detach, since the answer depends on the old ancestors. The node needs
    // a parent at this point, and newParent must lie outside its subtree, or the tree would own
    // itself.
    const bool wasActive = ActiveInHierarchy();
    auto self = Detach();
    auto& siblings = newParent.childNodes;
    // The index counts the siblings without this node: moving A to 1 within A, B, C gives B, A, C.
    // A negative or too large index appends.
    const auto at =
        index < 0 || index > static_cast<int>(siblings.size()) ? siblings.size() : static_cast<std::size_t>(index);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    parentNode = &newParent;
    newParent.AddFrameWork(frameWork);
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActive(nowActive);
}

int Node::SiblingIndex() const {
    if (!parentNode) return 0;
    auto& siblings = parentNode->childNodes;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parentNode) return;
    auto& siblings = parentNode->childNodes;
    const int from = SiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    // `to` is the final position, because the node is taken out before it is put back. The clamp
    // to the last index also keeps the insertion within the shortened list.
    const int to = std::clamp(index, 0, last);
    auto self = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() {
    if (parentNode) SetSiblingIndex(static_cast<int>(parentNode->childNodes.size()) - 1);
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parentNode)
        if (!n->active || n->destroyed) return false;
    return true;
}

void Node::SetActive(bool value) {
    if (active == value) return;
    // Under a hidden ancestor both answers are false, so only the flag changes and no callbacks
    // run.
    const bool before = ActiveInHierarchy();
    active = value;
    const bool after = ActiveInHierarchy();
    if (before != after) PropagateActive(after);
}

// Runs OnEnable or OnDisable through the part of the subtree whose visibility changed.
// Children that are hidden themselves are skipped: they stay hidden whatever their parent does.
void Node::PropagateActive(bool nowActive) {
    // Loops by index because a callback may add components or children, and a growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (nowActive)
            RunAwakeAndEnable(*components[i]);
        else
            RunDisable(*components[i]);
    }
    for (std::size_t i = 0; i < childNodes.size(); ++i)
        if (childNodes[i]->active) childNodes[i]->PropagateActive(nowActive);
}

void Node::RunAwakeAndEnable(Component& c) {
    // Awake runs once in a component's life, at its first showing, whereas OnEnable runs at each
    // change from hidden to shown.
    if (!c.awoken) {
        c.awoken = true;
        c.Awake();
        if (destroyed || !ActiveInHierarchy()) return;  // Awake removed or hid its own node
    }
    if (!c.enabled) {
        c.enabled = true;
        owningEngine->ComponentShown(c);
        c.OnEnable();
    }
}

void Node::RunDisable(Component& c) {
    if (!c.enabled) return;
    c.enabled = false;
    owningEngine->ComponentHidden(c);
    owningEngine->scheduler().CancelOwner(c);
    c.OnDisable();
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& ref = *component;
    components.push_back(std::move(component));
    // On a hidden node Awake waits until PropagateActive first shows it.
    if (ActiveInHierarchy()) RunAwakeAndEnable(ref);
}

void Node::Destroy() {
    if (destroyed) return;
    // Set before the engine is told, so ActiveInHierarchy is already false by then; a repeated
    // call returns above and is not reported twice.
    destroyed = true;
    owningEngine->MarkForDestroy(*this);
}

void Node::DestroyChildren() {
    for (auto& child : childNodes) child->Destroy();
}

void Node::DestroyNow() {
    // Children close down first, so their callbacks still find the parent's components in place.
    for (auto& child : childNodes) child->DestroyNow();
    for (auto& c : components) {
        if (c->enabled) {
            c->enabled = false;
            owningEngine->ComponentHidden(*c);
            c->OnDisable();
        }
        // Comes after OnDisable so that work scheduled there is cancelled as well. OnDestroy is
        // kept for components whose Awake ran.
        owningEngine->scheduler().CancelOwner(*c);
        if (c->awoken) c->OnDestroy();
        c->awoken = false;
    }
    destroyed = true;
}

Node* Node::FindChild(const std::string& childName) const {
    for (auto& child : childNodes)
        if (child->name == childName && !child->destroyed) return child.get();
    return nullptr;
}

Node* Node::Find(const std::string& path, bool includeInactive) {
    auto usable = [&](const Node* n) { return !n->destroyed && (includeInactive || n->active); };
    // Each part of a path must name a direct child, and the first usable match is final: if "b" is
    // missing under the first "a", a second "a" is not tried.
    if (path.find('/') != std::string::npos) {
        Node* at = this;
        std::size_t start = 0;
        while (at && start <= path.size()) {
            const auto end = path.find('/', start);
            const auto part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            Node* next = nullptr;
            for (auto& child : at->childNodes)
                if (child->name == part && usable(child.get())) {
                    next = child.get();
                    break;
                }
            at = next;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return at;
    }
    for (auto& child : childNodes) {
        // Skipping a node skips its whole subtree, so an active node below a hidden one is not
        // found unless includeInactive is set.
        if (!usable(child.get())) continue;
        if (child->name == path) return child.get();
        if (Node* found = child->Find(path, includeInactive)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    // The root's name is left out of longer paths: a button in a screen under the root gives
    // "screen/button", while the root itself gives its own name.
    if (!parentNode || !parentNode->parentNode) return name;
    return parentNode->Path() + "/" + name;
}

Vec2 Node::WorldPosition() const {
    if (!parentNode) return position;
    // The offset is scaled by the ancestors but not by this node's own scale: a child at (10, 5)
    // in a root at (100, 0) with scale 2 lands on (120, 10).
    return parentNode->WorldPosition() + position * parentNode->WorldScale();
}

float Node::WorldScale() const { return parentNode ? parentNode->WorldScale() * scale : scale; }

float Node::WorldAlpha() const { return parentNode ? parentNode->WorldAlpha() * alpha : alpha; }

bool Node::Contains(Vec2 p) const {
    const Vec2 centre = WorldPosition();
    const float s = WorldScale();
    const float hw = size.x * s / 2;
    const float hh = size.y * s / 2;
    return p.x >= centre.x - hw && p.x <= centre.x + hw && p.y >= centre.y - hh && p.y <= centre.y + hh;
}

void Node::RegisterOperation(const std::string& operation, std::function<void()> op) {
    operations[operation] = std::move(op);
}

bool Node::SendMessage(const std::string& operation) {
    for (Node* n = this; n; n = n->parentNode) {
        auto it = n->operations.find(operation);
        if (it != n->operations.end()) {
            // Runs a copy, because the operation may register another under the same name and so
            // replace the stored function while it is running.
            auto op = it->second;
            op();
            return true;
        }
    }
    return false;
}

void Node::Walk(const std::function<void(Node&)>& visit) {
    visit(*this);
    // The size is read again at each step, so children that a visit appends are visited too.
    for (std::size_t i = 0; i < childNodes.size(); ++i) childNodes[i]->Walk(visit);
}

}  // namespace platform

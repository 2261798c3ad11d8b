#include "platform/Engine.h"

#include <algorithm>
#include <iostream>

#include "platform/Animator.h"

namespace platform {

namespace {
uint32_t DeviceSeed() { return std::random_device{}(); }
}  // namespace

Engine::Engine(EngineConfig cfg, std::unique_ptr<Backend> backend)
    : config(std::move(cfg)),
      platformBackend(std::move(backend)),
      resourceStore(config.resourcesDir),
      rng(config.seed ? *config.seed : DeviceSeed()),
      prefs(config.dataDir.empty() ? std::filesystem::path{} : config.dataDir / "preferences.json"),
      pointerInput(*this),
      networkState(config.online),
      persistentRoot(std::make_unique<Node>("Persistent", this)),
      screenRoot(std::make_unique<Node>("Screen", this)) {
    scripting.RegisterOperation("Network.GoOffline", [this] { networkState.GoOffline(); });
    scripting.RegisterOperation("Network.GoOnline", [this] { networkState.GoOnline(); });
}

Engine::~Engine() {
    // Every component sees OnDisable and OnDestroy, so services release their single instance.
    screenRoot->DestroyNow();
    persistentRoot->DestroyNow();
}

void Engine::RegisterScreen(const std::string& name, ScreenBuilder builder) { screenBuilders[name] = std::move(builder); }

void Engine::LoadScreen(const std::string& name) {
    if (!HasScreen(name)) std::cerr << "engine: no screen named " << name << "\n";
    pendingScreen = name;
}

void Engine::QueueAnimatorEvents(Animator& animator) { animatorsWithEvents.emplace_back(animator.node().Ref(), &animator); }

// In the order the clips reached their events; an event may start another clip whose
// first events then wait for the next frame.
void Engine::DeliverAnimatorEvents() {
    auto due = std::move(animatorsWithEvents);
    animatorsWithEvents.clear();
    for (auto& [ref, animator] : due)
        if (ref) animator->DeliverEvents();
}

void Engine::MarkForDestroy(Node& node) { pendingDestroys.push_back(node.Ref()); }

void Engine::Frame(float dt) {
    now += dt;
    lastDelta = dt;
    ++frames;
    sequenceScheduler.BeginFrame(now);
    pointerInput.Tick();
    sequenceScheduler.RunDue();
    UpdateTree(*persistentRoot, dt);
    UpdateTree(*screenRoot, dt);
    DeliverAnimatorEvents();
    FlushDestroys();
    ApplyPendingScreen();
    platformBackend->Render(*screenRoot, *persistentRoot);
}

namespace {
bool HasPlayingAnimator(const Node& node) {
    if (!node.activeSelf() || node.IsDestroyed()) return false;
    if (auto* animator = node.GetComponent<Animator>(); animator && animator->IsPlaying()) return true;
    for (auto& child : node.children())
        if (HasPlayingAnimator(*child)) return true;
    return false;
}
}  // namespace

bool Engine::IsSettled() const {
    return sequenceScheduler.RunningCount() == 0 && !pointerInput.IsPressed() && !pendingScreen &&
           pendingDestroys.empty() && !HasPlayingAnimator(*persistentRoot) && !HasPlayingAnimator(*screenRoot);
}

// Runs whole frames up to the frame nearest the target. The target accumulates across calls,
// so many short advances add up to the same frames as one long one.
void Engine::Advance(double seconds, float frameLength) {
    advanceTarget = std::max(advanceTarget, now) + seconds;
    while (now + frameLength <= advanceTarget + frameLength / 2 && !quitRequested) Frame(frameLength);
}

void Engine::UpdateTree(Node& node, float dt) {
    if (!node.activeSelf() || node.IsDestroyed()) return;
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Component& c = *node.Components()[i];
        if (!c.enabled || node.IsDestroyed() || !node.activeSelf()) continue;
        if (!c.started) {
            c.started = true;
            c.Start();
            if (!c.enabled) continue;
        }
        c.Update(dt);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) UpdateTree(*node.Child(i), dt);
}

void Engine::FlushDestroys() {
    // Destroying one node may mark others (OnDestroy hooks); refs skip nodes already gone.
    while (!pendingDestroys.empty()) {
        auto batch = std::move(pendingDestroys);
        pendingDestroys.clear();
        for (auto& ref : batch) {
            Node* n = ref.get();
            if (!n) continue;
            n->DestroyNow();
            if (n->parent()) n->Detach();  // the returned owner deletes the subtree here
        }
    }
}

void Engine::ApplyPendingScreen() {
    if (!pendingScreen) return;
    const std::string name = *pendingScreen;
    pendingScreen.reset();
    auto it = screenBuilders.find(name);
    if (it == screenBuilders.end()) return;
    screenRoot->DestroyNow();
    screenRoot = std::make_unique<Node>("Screen", this);
    FlushDestroys();
    currentScreen = name;
    it->second(*screenRoot);
}

}  // namespace platform

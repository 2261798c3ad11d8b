#include "platform/Engine.h"

#include <algorithm>
#include <cstdio>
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
    scripting.SetCallObserver([this](const std::string& name) {
        if (activeReplayTap) activeReplayTap->Called(name);
    });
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

void Engine::OpenFrame(float dt) {
    now += dt;
    lastDelta = dt;
    ++frames;
    sequenceScheduler.BeginFrame(now);
    if (activeReplayTap) activeReplayTap->FrameOpened(dt);
}

void Engine::PassIdleFrame(float frameLength) {
    OpenFrame(frameLength);
    if (activeReplayTap) activeReplayTap->FrameClosed(*this);
}

std::string Engine::StateText() const {
    char clock[64];
    std::snprintf(clock, sizeof clock, " %.17g %llu", now, static_cast<unsigned long long>(rng.Draws()));
    return scripting.RunState().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + clock;
}

uint64_t Engine::StateHash() const { return Fnv1a(StateText()); }

void Engine::Frame(float dt) {
    OpenFrame(dt);
    pointerInput.Tick();
    sequenceScheduler.RunDue();
    UpdateTree(*persistentRoot, dt);
    UpdateTree(*screenRoot, dt);
    DeliverAnimatorEvents();
    sequenceScheduler.RunAfterAnimators();
    FlushDestroys();
    ApplyPendingScreen();
    platformBackend->Render(*screenRoot, *persistentRoot);
    if (activeReplayTap) activeReplayTap->FrameClosed(*this);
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
// so many short advances add up to the same frames as one long one. An idle frame only opens
// and closes: nothing runs in it, so the next one is idle too unless a deadline falls in it.
void Engine::Advance(double seconds, float frameLength) {
    advanceTarget = std::max(advanceTarget, now) + seconds;
    auto frameLeft = [&] { return now + frameLength <= advanceTarget + frameLength / 2 && !quitRequested; };
    while (frameLeft()) {
        if (skipIdleFrames && NextFrameIsIdle(frameLength)) {
            do PassIdleFrame(frameLength);
            while (frameLeft() && !sequenceScheduler.AnyDueAt(now + frameLength));
        } else {
            Frame(frameLength);
        }
    }
}

// The next frame is idle when running it could change nothing: no screen change, destroy or
// animator event is pending, no finger is down (long-press timing), no shown component waits
// for Start or has per-frame work (a playing clip, a fade, a scroll), and no sequence or
// delayed call is due at its time. A sequence waiting per frame is due at every frame.
bool Engine::NextFrameIsIdle(float frameLength) const {
    if (pendingScreen || !pendingDestroys.empty() || !animatorsWithEvents.empty() || pointerInput.IsPressed() ||
        shownUnstarted > 0)
        return false;
    for (const Component* c : shownFrameWorkers)
        if (c->NeedsFrames()) return false;
    return !sequenceScheduler.AnyDueAt(now + frameLength);
}

void Engine::ComponentShown(Component& c) {
    if (!c.started) ++shownUnstarted;
    if (c.updatesPerFrame) shownFrameWorkers.push_back(&c);
    if (!c.started || c.updatesPerFrame) c.node().AddOwnFrameWork(1);
}

// A component going with its node (rather than hidden first) leaves the counts of the
// ancestors too high, which only makes the Update pass look into that subtree once more.
void Engine::ComponentHidden(Component& c, bool nodeGoing) {
    if (!c.started) --shownUnstarted;
    if (c.updatesPerFrame) std::erase(shownFrameWorkers, &c);
    if (!nodeGoing && (!c.started || c.updatesPerFrame)) c.node().AddOwnFrameWork(-1);
}

void Engine::SetEventLog(EventLog log) {
    eventLog = std::move(log);
    if (!eventLog) {
        sequenceScheduler.SetObserver(nullptr);
        return;
    }
    sequenceScheduler.SetObserver([this](const char* kind, const Component& owner, uint64_t serial) {
        LogEvent(std::string(kind) + " #" + std::to_string(serial) + " " + owner.node().Path());
    });
}

// The frame count and the exact time (17 digits round-trip a double), then the event.
void Engine::LogEvent(const std::string& what) const {
    if (!eventLog) return;
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%llu %.17g ", static_cast<unsigned long long>(frames), now);
    eventLog(stamp + what);
}

// Components that neither wait for Start nor override Update would see only empty Updates:
// a node without such components of its own, or a subtree without any, is passed over.
void Engine::UpdateTree(Node& node, float dt) {
    if (!node.activeSelf() || node.IsDestroyed() || node.frameWork == 0) return;
    for (std::size_t i = 0; i < node.Components().size() && node.ownFrameWork > 0; ++i) {
        Component& c = *node.Components()[i];
        if (!c.enabled || node.IsDestroyed() || !node.activeSelf()) continue;
        if (!c.started) {
            c.started = true;
            --shownUnstarted;
            if (!c.updatesPerFrame) node.AddOwnFrameWork(-1);
            c.Start();
            if (!c.enabled) continue;
        }
        c.Update(dt);
    }
    if (node.frameWork == node.ownFrameWork) return;  // an Update above may have shown some below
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
    LogEvent("screen " + name);
    it->second(*screenRoot);
}

}  // namespace platform

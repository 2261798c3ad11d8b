#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Automation.h"
#include "platform/Backend.h"
#include "platform/Input.h"
#include "platform/Network.h"
#include "platform/Node.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Replay.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"

namespace platform {

class Animator;

struct EngineConfig {
    std::filesystem::path resourcesDir = "resources";
    std::filesystem::path dataDir;        // the persistent data directory
    std::optional<uint32_t> seed;         // none: seeded from the device
    bool online = true;                   // the network state at start
    bool developer = false;               // shows the developer's entries (the title's test battle)
};

// The game's world: a persistent root for long-lived services, the current screen's root,
// the clock, input, and the services every screen may use. One frame runs in this order:
// input events -> due sequences and delayed calls -> Update -> animator events ->
// deferred destroys -> pending screen change -> render. Headless stepping may pass over
// idle frames (see SetSkipIdleFrames).
class Engine {
public:
    using ScreenBuilder = std::function<void(Node& screenRoot)>;

    Engine(EngineConfig config, std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Screens by name. Load() takes effect at the end of the current frame.
    void RegisterScreen(const std::string& name, ScreenBuilder builder);
    void LoadScreen(const std::string& name);
    bool HasScreen(const std::string& name) const { return screenBuilders.count(name) > 0; }
    const std::string& CurrentScreen() const { return currentScreen; }
    // True between LoadScreen() and the end of the frame, when the current screen goes.
    bool IsLeavingScreen() const { return pendingScreen.has_value(); }

    Node& PersistentRoot() { return *persistentRoot; }
    Node& ScreenRoot() { return *screenRoot; }

    // Advances the game by dt seconds: one frame.
    void Frame(float dt);
    // Frames of fixed length until `seconds` of game time have passed (headless stepping).
    void Advance(double seconds, float frameLength = 1.0f / 60);
    // With this on, Advance moves the clock over each idle frame without running it: the
    // time and the frame count go on exactly as stepping would, and every event comes at
    // the same frame. Off by default: every frame runs.
    void SetSkipIdleFrames(bool skip) { skipIdleFrames = skip; }
    // True when the next frame could change nothing (see Engine.cpp for the rule).
    bool NextFrameIsIdle(float frameLength) const;
    // Moves the clock over one idle frame without running it, as Advance does.
    void PassIdleFrame(float frameLength);

    // A replay recorder or player sees every frame, input and outside value; null for none.
    void SetReplayTap(ReplayTap* tap) { activeReplayTap = tap; }
    ReplayTap* replayTap() const { return activeReplayTap; }
    // A value the run reads from outside the program (the device clock, a new id): a replay
    // records it, and gives it back when the run is played again.
    std::string Outside(const std::string& kind, const std::function<std::string()>& read) {
        return activeReplayTap ? activeReplayTap->Outside(kind, read) : read();
    }
    // A hash of the run state: the services' `state` (not the device's), the game time and
    // the random draws.
    uint64_t StateHash() const;
    // What the hash is taken over, as text.
    std::string StateText() const;

    double Time() const { return now; }
    float DeltaTime() const { return lastDelta; }
    uint64_t FrameCount() const { return frames; }

    Resources& resources() { return resourceStore; }
    Random& random() { return rng; }
    Preferences& preferences() { return prefs; }
    // The player's text size: texts marked as reading texts are drawn this much larger.
    float readingTextScale = 1;
    Scheduler& scheduler() { return sequenceScheduler; }
    Input& input() { return pointerInput; }
    Backend& backend() { return *platformBackend; }
    Automation& automation() { return scripting; }
    Network& network() { return networkState; }
    const std::filesystem::path& DataDir() const { return config.dataDir; }
    bool Developer() const { return config.developer; }
    void SetDeveloper(bool on) { config.developer = on; }

    void OpenURL(const std::string& url) { platformBackend->OpenURL(url); }
    std::string PlatformName() const { return platformBackend->PlatformName(); }

    // True while nothing moves: no running sequence or delayed call, no playing animator, no
    // finger down, no pending screen change or destroy. A window may then wait for events.
    bool IsSettled() const;

    // A request from the game to end the program (the window's close, a script's end).
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // Called by an animator whose clip reached an event; delivered after the Update pass.
    void QueueAnimatorEvents(Animator& animator);

    // Called by Node::Destroy(); the node goes at the end of the frame.
    void MarkForDestroy(Node& node);

    // Kept by Node as components are shown and hidden, for the idle rule.
    void ComponentShown(Component& component);
    void ComponentHidden(Component& component, bool nodeGoing = false);

    // An optional record of what happens, one line per event with the frame and its time:
    // sequence resumptions, delayed calls, clips and their events, screen changes, gestures.
    using EventLog = std::function<void(const std::string& line)>;
    void SetEventLog(EventLog log);
    bool IsLoggingEvents() const { return static_cast<bool>(eventLog); }
    void LogEvent(const std::string& what) const;

private:
    void OpenFrame(float dt);
    void UpdateTree(Node& node, float dt);
    void FlushDestroys();
    void DeliverAnimatorEvents();
    void ApplyPendingScreen();

    EngineConfig config;
    std::unique_ptr<Backend> platformBackend;
    Resources resourceStore;
    Random rng;
    Preferences prefs;
    Scheduler sequenceScheduler;
    Input pointerInput;
    Automation scripting;
    Network networkState;

    // Before the roots: the last components to go still tell the engine they are hidden.
    bool skipIdleFrames = false;
    std::size_t shownUnstarted = 0;             // shown components still waiting for Start
    std::vector<Component*> shownFrameWorkers;  // shown components that override Update
    EventLog eventLog;
    ReplayTap* activeReplayTap = nullptr;

    std::unique_ptr<Node> persistentRoot;
    std::unique_ptr<Node> screenRoot;
    std::map<std::string, ScreenBuilder> screenBuilders;
    std::string currentScreen;
    std::optional<std::string> pendingScreen;
    std::vector<NodeRef> pendingDestroys;
    std::vector<std::pair<NodeRef, Animator*>> animatorsWithEvents;

    double now = 0;
    double advanceTarget = 0;
    float lastDelta = 0;
    uint64_t frames = 0;
    bool quitRequested = false;
};

}  // namespace platform

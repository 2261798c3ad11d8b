#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"

namespace platform {

struct AnimationEvent {
    float time;
    std::string operation;  // a named operation of this node or the nearest ancestor that has it
};

// A property of the node moved linearly between keys (time, value).
struct AnimationTrack {
    enum class Property { Alpha, PositionX, PositionY, Scale };
    Property property;
    std::vector<std::pair<float, float>> keys;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

// Plays timed clips on its node. A clip can be bound to a bool parameter: setting the
// parameter to the bound value starts the clip from its beginning. The clip marked as the
// default starts each time the node is shown. Events reached during a frame are delivered
// after every Update of that frame, in time order.
class Animator : public Component {
public:
    void AddClip(AnimationClip clip);
    void BindClip(const std::string& parameter, bool value, const std::string& clipName);
    void SetDefaultClip(const std::string& clipName) { defaultClip = clipName; }

    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    void Play(const std::string& clipName);
    void Stop() { current.clear(); }

    // Playback rate: 2 plays every clip at double speed (the fast-forwarded credit roll).
    float speed = 1;
    // Clip times are sums of float frame lengths; a time reached to within this counts as reached.
    static constexpr float kTimeTolerance = 1e-5f;

    const std::string& CurrentClip() const { return current; }
    float ClipTime() const { return time; }
    bool IsPlaying() const { return !current.empty(); }
    // Counts every Play, so that a wait can tell the clip it waits for from a later start of it.
    uint64_t PlayCount() const { return plays; }

    void OnEnable() override;
    void Update(float dt) override;
    bool NeedsFrames() const override;
    // The engine calls this after the Update pass.
    void DeliverEvents();

private:
    struct Binding {
        std::string parameter;
        bool value;
        std::string clip;
    };
    void Apply(const AnimationClip& clip, float at);
    void QueueEvent(const std::string& operation);

    std::map<std::string, AnimationClip> clips;
    std::vector<Binding> bindings;
    std::map<std::string, bool> parameters;
    std::string defaultClip;
    std::string current;
    float time = 0;
    uint64_t plays = 0;
    std::vector<std::string> dueEvents;
};

// co_await ClipAt(animator, s): resume once the clip the animator plays now reaches s seconds of
// its own time, in that frame right after the frame's animator events, where an event at that
// time would have run; or once the clip has ended before (ran out, was stopped or replaced, or
// its node was hidden or destroyed).
class ClipAt {
public:
    ClipAt(Animator& animator, float seconds)
        : node(animator.node().Ref()), animator(&animator), play(animator.PlayCount()), at(seconds) {}
    bool Ended() const {
        const Node* n = node.get();
        return !n || !n->ActiveInHierarchy() || !animator->IsPlaying() || animator->PlayCount() != play ||
               animator->ClipTime() + Animator::kTimeTolerance >= at;
    }

    bool await_ready() const { return Ended(); }
    void await_suspend(Sequence::Handle h) const {
        h.promise().Suspend(-1, [end = *this] { return end.Ended(); }, true);
    }
    void await_resume() const noexcept {}

private:
    NodeRef node;               // the animator lives as long as its node
    const Animator* animator;
    uint64_t play;
    float at;
};

// co_await ClipEnd(animator): resume once the clip the animator plays now has ended, in the
// frame it runs out right after the frame's animator events. A looping clip ends only in the
// other ways.
class ClipEnd : public ClipAt {
public:
    explicit ClipEnd(Animator& animator) : ClipAt(animator, std::numeric_limits<float>::infinity()) {}
};

}  // namespace platform

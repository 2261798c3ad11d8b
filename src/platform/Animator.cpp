/*
 * Plays keyframed clips on a node. Play selects a clip and poses the node at time 0; each Update
 * then advances the time, queues the events it passed and writes the sampled values to the node.
 * The engine calls DeliverEvents after the Update pass, so a handler can start or stop clips
 * without disturbing the loop that found the event. An empty current name means nothing is
 * playing.
 */
#include "platform/Animator.h"

#include <iostream>

#include "platform/Engine.h"
#include "platform/Node.h"

namespace platform {

namespace {

// Interpolates linearly and holds the end values outside the keys, which must be sorted by time.
// Keys (0, 0) and (2, 10) give 2.5 at 0.5.
float Sample(const std::vector<std::pair<float, float>>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            auto [t0, v0] = keys[i - 1];
            auto [t1, v1] = keys[i];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return keys.back().second;
}

}  // namespace

void Animator::AddClip(AnimationClip clip) {
    // Copied first, because the clip is moved from on the next line.
    auto name = clip.name;
    clips[name] = std::move(clip);
}

void Animator::BindClip(const std::string& parameter, bool value, const std::string& clipName) {
    bindings.push_back({parameter, value, clipName});
}

// There is no check for a change: setting the value a parameter already has restarts its clip.
void Animator::SetBool(const std::string& parameter, bool value) {
    parameters[parameter] = value;
    for (auto& b : bindings)
        if (b.parameter == parameter && b.value == value) Play(b.clip);
}

bool Animator::GetBool(const std::string& parameter) const {
    auto it = parameters.find(parameter);
    return it != parameters.end() && it->second;
}

void Animator::Play(const std::string& clipName) {
    auto it = clips.find(clipName);
    // An unknown name leaves the current clip running.
    if (it == clips.end()) return;
    current = clipName;
    time = 0;
    ++plays;
    if (engine().IsLoggingEvents()) engine().LogEvent("clip " + node().Path() + " " + clipName);
    Apply(it->second, 0);
    // Events at time 0 belong to this frame.
    for (auto& e : it->second.events)
        if (e.time <= 0) QueueEvent(e.operation);
}

bool Animator::NeedsFrames() const { return IsPlaying(); }

void Animator::OnEnable() {
    if (!defaultClip.empty()) Play(defaultClip);
}

void Animator::Update(float dt) {
    if (current.empty()) return;
    const AnimationClip& clip = clips.at(current);
    const float before = time;
    time += dt * speed;
    constexpr float eps = kTimeTolerance;
    // The window excludes its start and includes its end, so an event fires once: going from 0.4
    // to 0.5 queues one at 0.5, and the next frame does not.
    for (auto& e : clip.events)
        if (e.time > 0 && e.time > before + eps && e.time <= time + eps) QueueEvent(e.operation);
    if (time + eps >= clip.length) {
        if (clip.loop && clip.length > 0) {
            // Keeps the overshoot so laps do not drift: 1.03 in a clip of length 1 becomes 0.03.
            time -= clip.length;
        } else {
            // Samples the exact end, so the node rests in the final pose however far the frame
            // overshot.
            Apply(clip, clip.length);
            current.clear();
            return;
        }
    }
    Apply(clip, time);
}

void Animator::QueueEvent(const std::string& operation) {
    // An empty list means the engine has not been told yet; later events join the same delivery.
    if (dueEvents.empty()) engine().QueueAnimatorEvents(*this);
    dueEvents.push_back(operation);
}

void Animator::DeliverEvents() {
    // Emptied before sending, so a handler that calls Play queues its events for a new delivery.
    auto due = std::move(dueEvents);
    dueEvents.clear();
    if (!node().ActiveInHierarchy()) return;  // hidden before its events came due
    for (auto& op : due) {
        if (engine().IsLoggingEvents()) engine().LogEvent("clip-event " + node().Path() + " " + op);
        if (!node().SendMessage(op)) std::cerr << "animator: no operation " << op << " for " << node().Path() << "\n";
    }
}

void Animator::Apply(const AnimationClip& clip, float at) {
    for (auto& track : clip.tracks) {
        const float v = Sample(track.keys, at);
        switch (track.property) {
            case AnimationTrack::Property::Alpha: node().alpha = v; break;
            case AnimationTrack::Property::PositionX: node().position.x = v; break;
            case AnimationTrack::Property::PositionY: node().position.y = v; break;
            case AnimationTrack::Property::Scale: node().scale = v; break;
        }
    }
}

}  // namespace platform

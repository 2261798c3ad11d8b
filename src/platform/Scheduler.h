#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Sequence.h"

namespace platform {

class Component;

// Runs the timed sequences and delayed calls of all components, in the order they were
// started. Each belongs to the component that started it and is cancelled with it.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Returns what others may wait on; an empty sequence is one that has already ended.
    RunningSequence Start(Component& owner, Sequence sequence);
    void Invoke(Component& owner, std::function<void()> op, float seconds);
    void CancelOwner(const Component& owner);
    bool HasOwner(const Component& owner) const;
    std::size_t RunningCount() const;
    bool IsRunning(uint64_t serial) const;

    // The engine opens each frame at its time, then resumes everything due. An exception that
    // leaves a sequence comes out of RunDue (or of Start, for its first run); the sequence has ended.
    void BeginFrame(double time);
    void RunDue();
    // After the animator events: resumes the sequences waiting for a clip that has ended.
    void RunAfterAnimators();
    double Now() const { return now; }
    // True when RunDue at a frame of this time would resume or call something. A sequence
    // that waits per frame (NextFrame, WaitUntil) is due at every frame.
    bool AnyDueAt(double time) const;

    // Told of every resumption and delayed call as it runs ("resume" or "call"), for the
    // engine's event log.
    using Observer = std::function<void(const char* kind, const Component& owner, uint64_t serial)>;
    void SetObserver(Observer observer) { observe = std::move(observer); }

    // Resumes the sequence whose outermost coroutine this is, now, wherever the caller is (a
    // HandOff's way of going on inside the call that hands back).
    void ResumeNow(Sequence::Handle outermost);

private:
    struct Task;
    void RunPass(bool afterAnimators);
    void Resume(Task& task);
    void Collect();
    bool IsDue(const Task& task, double time) const;

    std::vector<std::unique_ptr<Task>> tasks;
    double now = 0;
    uint64_t frame = 0;
    uint64_t nextSerial = 0;
    bool inRunDue = false;  // in a pass: finished tasks stay until its end
    Observer observe;
};

}  // namespace platform

#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Node.h"

namespace platform {

namespace {
// Frame times are sums of float frame lengths; a deadline reached to within this counts as reached.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

struct Scheduler::Task {
    const Component* owner = nullptr;
    Sequence::Handle handle;             // a sequence, or
    std::function<void()> call;          // a delayed call
    double dueTime = 0;                  // delayed calls only
    uint64_t startFrame = 0;
    uint64_t serial = 0;
    bool running = false;
    bool finished = false;

    ~Task() {
        if (handle) handle.destroy();
    }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RunningSequence Scheduler::Start(Component& owner, Sequence sequence) {
    auto handle = sequence.Release();
    if (!handle) return {};
    auto task = std::make_unique<Task>();
    task->owner = &owner;
    task->handle = handle;
    task->startFrame = frame;
    task->serial = nextSerial++;
    handle.promise().clock = &now;
    handle.promise().scheduler = this;
    Task& ref = *task;
    tasks.push_back(std::move(task));
    Resume(ref);  // run up to the first wait, as a started sequence does
    return RunningSequence(this, ref.serial);
}

void Scheduler::Invoke(Component& owner, std::function<void()> op, float seconds) {
    auto task = std::make_unique<Task>();
    task->owner = &owner;
    task->call = std::move(op);
    task->dueTime = now + seconds;
    task->startFrame = frame;
    task->serial = nextSerial++;
    tasks.push_back(std::move(task));
}

void Scheduler::CancelOwner(const Component& owner) {
    for (auto& task : tasks)
        if (task->owner == &owner) task->finished = true;
    Collect();
}

bool Scheduler::HasOwner(const Component& owner) const {
    return std::any_of(tasks.begin(), tasks.end(),
                       [&](const auto& t) { return t->owner == &owner && !t->finished; });
}

std::size_t Scheduler::RunningCount() const {
    return std::count_if(tasks.begin(), tasks.end(), [](const auto& t) { return !t->finished; });
}

bool Scheduler::IsRunning(uint64_t serial) const {
    return std::any_of(tasks.begin(), tasks.end(), [&](const auto& t) { return !t->finished && t->serial == serial; });
}

bool RunningSequence::Ended() const { return !scheduler || !scheduler->IsRunning(serial); }

void Scheduler::BeginFrame(double time) {
    now = time;
    ++frame;
}

void Scheduler::RunDue() { RunPass(false); }

void Scheduler::RunAfterAnimators() { RunPass(true); }

// Tasks started in this frame wait for the next: only those present and older are visited.
// The pass after the animator events looks only at sequences waiting for a clip's end.
void Scheduler::RunPass(bool afterAnimators) {
    inRunDue = true;
    // A sequence's exception leaves this loop; the tasks are collected all the same.
    struct EndOfPass {
        Scheduler& scheduler;
        ~EndOfPass() {
            scheduler.inRunDue = false;
            scheduler.Collect();
        }
    } endOfPass{*this};
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count && i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (task.finished || task.startFrame == frame) continue;
        if (afterAnimators && !(task.handle && task.handle.promise().afterAnimators)) continue;
        // A node destroyed in this frame goes at its end; its sequences wait no longer.
        if (!task.owner->node().ActiveInHierarchy()) continue;
        if (task.handle) {
            auto& promise = task.handle.promise();
            const bool due = promise.until ? promise.until() : IsDue(task, now);
            if (!due) continue;
            if (observe) observe("resume", *task.owner, task.serial);
            Resume(task);
        } else if (IsDue(task, now)) {
            if (observe) observe("call", *task.owner, task.serial);
            task.finished = true;
            auto call = std::move(task.call);
            call();
        }
    }
}

// The one deadline rule, shared by running and by asking ahead. A condition is never known
// ahead, so a WaitUntil counts as due (its wake time is -1, as is NextFrame's).
bool Scheduler::IsDue(const Task& task, double time) const {
    const double deadline = task.handle ? task.handle.promise().wakeTime : task.dueTime;
    return (task.handle && task.handle.promise().until) || deadline <= time + kTimeEpsilon;
}

bool Scheduler::AnyDueAt(double time) const {
    return std::any_of(tasks.begin(), tasks.end(), [&](const auto& t) { return !t->finished && IsDue(*t, time); });
}

// As in a pass, a sequence whose node went in this frame is not resumed.
void Scheduler::ResumeNow(Sequence::Handle outermost) {
    for (auto& task : tasks)
        if (task->handle == outermost && !task->finished && !task->running &&
            task->owner->node().ActiveInHierarchy()) {
            if (observe) observe("resume", *task->owner, task->serial);
            return Resume(*task);
        }
}

void HandOff::Resume() {
    if (!waiter) return;
    auto& outermost = *std::exchange(waiter, nullptr)->handle.promise().outermost;
    if (outermost.scheduler) outermost.scheduler->ResumeNow(Sequence::Handle::from_promise(outermost));
}

// Resumes the innermost of the sequences awaiting each other; the outermost one is done
// only when all of them are.
void Scheduler::Resume(Task& task) {
    task.running = true;
    task.handle.promise().innermost.resume();
    task.running = false;
    if (!task.handle.done()) return;
    task.finished = true;
    if (auto error = task.handle.promise().error) std::rethrow_exception(error);
}

// Finished or cancelled tasks are removed only when not on the call stack: a sequence
// may cancel itself (by hiding its own node) while it runs.
void Scheduler::Collect() {
    if (inRunDue) return;
    std::erase_if(tasks, [](const auto& t) { return t->finished && !t->running; });
}

}  // namespace platform

/*
 * Checks coroutine sequences that components start and the engine's scheduler resumes as its clock
 * advances. A sequence runs at once up to its first wait, which may be for a time, an inner
 * sequence, a clip, another component's sequence or a hand-off. The tests step the clock to just
 * before a deadline and then onto it, and read counters or logs to see what resumed and in which
 * order. They also check that hiding or destroying a node ends its sequences, and that an uncaught
 * exception leaves through the frame.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

class Runner : public Component {
public:
    int steps = 0;
    // Never returns by itself. It ends only when the scheduler drops it, which makes it a good
    // subject for cancelling.
    Sequence Count(float interval) {
        for (;;) {
            // Counted before the wait, so the count is already 1 when StartSequence returns.
            ++steps;
            co_await Wait(interval);
        }
    }
    Sequence HideSelfAfter(float seconds) {
        co_await Wait(seconds);
        node().SetActive(false);
        ++steps;  // still runs: cancellation takes effect at the next wait
        co_await Wait(seconds);
        ++steps;
    }
};

}  // namespace

TEST(Sequence, DeadlineIsReachedExactlyAtItsTime) {
    testing_support::TestEngine t;
    auto& runner = t.engine->ScreenRoot().AddChild("r").AddComponent<Runner>();
    bool done = false;
    runner.Invoke([&] { done = true; }, 1.0f);
    // The two advances add up to 1.0, so the call must count as due at its own time and not one
    // frame later.
    t.Seconds(0.99);
    EXPECT_FALSE(done);
    t.Seconds(0.01);
    EXPECT_TRUE(done);
}

TEST(Sequence, WaitsStepWithTheClock) {
    testing_support::TestEngine t;
    auto& runner = t.engine->ScreenRoot().AddChild("r").AddComponent<Runner>();
    runner.StartSequence(runner.Count(0.5f));
    EXPECT_EQ(runner.steps, 1) << "a started sequence runs up to its first wait at once";
    t.Seconds(0.49);
    EXPECT_EQ(runner.steps, 1);
    t.Seconds(0.01);
    EXPECT_EQ(runner.steps, 2);
    t.Seconds(1.0);
    // The waits end at 0.5, 1.0 and 1.5, which with the first step makes 4.
    EXPECT_EQ(runner.steps, 4);
}

TEST(Sequence, CancelledWhenTheNodeIsHiddenOrDestroyed) {
    for (bool destroy : {false, true}) {
        testing_support::TestEngine t;
        // The parent is hidden or destroyed, not the runner's own node, so the cancelling has to
        // reach components further down.
        Node& parent = t.engine->ScreenRoot().AddChild("parent");
        auto& runner = parent.AddChild("r").AddComponent<Runner>();
        bool called = false;
        runner.StartSequence(runner.Count(0.1f));
        runner.Invoke([&] { called = true; }, 0.5f);
        if (destroy)
            parent.Destroy();
        else
            parent.SetActive(false);
        t.Frames(1);
        EXPECT_FALSE(t.engine->scheduler().RunningCount()) << (destroy ? "destroy" : "hide");
        // Goes past the 0.5 at which the delayed call was due, to show that it was dropped and not
        // just late.
        t.Seconds(1);
        EXPECT_FALSE(called);
    }
}

TEST(Sequence, ASequenceMayHideItsOwnNode) {
    testing_support::TestEngine t;
    auto& runner = t.engine->ScreenRoot().AddChild("r").AddComponent<Runner>();
    runner.StartSequence(runner.HideSelfAfter(0.2f));
    t.Seconds(1);
    // The count is raised once after the node hides itself. The second wait never ends, so the
    // last increment is not reached.
    EXPECT_EQ(runner.steps, 1);
    EXPECT_EQ(t.engine->scheduler().RunningCount(), 0u);
}

TEST(Sequence, AnimatorEventsCallNamedOperationsAfterUpdate) {
    testing_support::TestEngine t;
    Node& panel = t.engine->ScreenRoot().AddChild("alertPanel");
    std::vector<std::string> calls;
    // The clip's events are found by name among the operations of the animator's node.
    panel.RegisterOperation("MonsterAppear", [&] { calls.push_back("MonsterAppear"); });
    panel.RegisterOperation("BattleStart", [&] { calls.push_back("BattleStart"); });
    auto& animator = panel.AddComponent<Animator>();
    // Alpha goes from 0 to 1 in the first second, so it is about 0.5 halfway. The second event
    // lies exactly at the clip's length of 2 and must still run before the clip stops.
    animator.AddClip({"Alert", 2.0f, false, {{AnimationTrack::Property::Alpha, {{0, 0}, {1, 1}}}},
                      {{1.0f, "MonsterAppear"}, {2.0f, "BattleStart"}}});
    animator.BindClip("Open", true, "Alert");
    animator.SetBool("Open", true);
    t.Seconds(0.5);
    // The tolerance is a little more than one frame's change, which is about 0.017 at 60 frames a
    // second.
    EXPECT_NEAR(panel.alpha, 0.5f, 0.02f);
    EXPECT_TRUE(calls.empty());
    t.Seconds(0.5);
    EXPECT_EQ(calls, std::vector<std::string>{"MonsterAppear"});
    t.Seconds(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"MonsterAppear", "BattleStart"}));
    EXPECT_FALSE(animator.IsPlaying());
}

namespace {

// Notes each step of a sequence and each inner sequence's frame as it goes.
class Steps : public Component {
public:
    // Where the steps go: the test's own list outlives a destroyed node.
    std::vector<std::string> own;
    // Points into the component itself by default. A test that needs the entries after the node is
    // gone sets its own list before starting a sequence, since each inner frame copies the pointer
    // when it begins.
    std::vector<std::string>* log = &own;
    // Marks its going in the log, so that a test sees an inner frame destroyed with the outer one.
    struct FrameGone {
        std::vector<std::string>* log;
        std::string name;
        // Runs when the sequence finishes and also when its frame is destroyed during a wait, so
        // the entry appears in both cases. Only a finished one logs its end first.
        ~FrameGone() { log->push_back(name + " gone"); }
    };

    // The name is taken by value, so the coroutine keeps its own copy across the wait.
    Sequence Inner(std::string name, float seconds) {
        FrameGone gone{log, name};
        log->push_back(name + " begins");
        co_await Wait(seconds);
        log->push_back(name + " ends");
    }
    Sequence Outer() {
        co_await Inner("a", 0.5f);
        log->push_back("after a");
        co_await Inner("b", 0.25f);
        log->push_back("after b");
    }
    Sequence AwaitClip(Animator& animator) {
        // The clip has to be playing before the wait is made, so that there is a play for it to
        // follow.
        animator.Play("Hit");
        co_await ClipEnd(animator);
        log->push_back("clip ended");
    }
    Sequence AwaitClipAt(Animator& animator, float seconds) {
        animator.Play("Hit");
        co_await ClipAt(animator, seconds);
        log->push_back("went on");
    }
    // The handle only observes the other sequence. Ending the waiting one leaves the other
    // running.
    Sequence AwaitRunning(RunningSequence running) {
        co_await running;
        log->push_back("the other ended");
    }
    Sequence Throws(float seconds) {
        co_await Wait(seconds);
        throw ContentError("Dialogue/Event/Story.yarn:9: a broken line");
    }
    Sequence CatchesInner() {
        try {
            co_await Throws(0.1f);
        } catch (const ContentError& e) {
            log->push_back(e.what());
        }
    }
};

// Alpha rises over one second and there are no events; tests that need an event add it to their
// copy.
AnimationClip HitClip() { return {"Hit", 1.0f, false, {{AnimationTrack::Property::Alpha, {{0, 0}, {1, 1}}}}, {}}; }

}  // namespace

TEST(Sequence, AnInnerSequenceRunsAsAPartOfTheOuterOne) {
    testing_support::TestEngine t;
    auto& steps = t.engine->ScreenRoot().AddChild("s").AddComponent<Steps>();
    steps.StartSequence(steps.Outer());
    EXPECT_EQ(steps.own, std::vector<std::string>{"a begins"}) << "the inner sequence runs at once";
    t.Seconds(0.49);
    EXPECT_EQ(steps.own.size(), 1u);
    t.Seconds(0.01);
    // The inner frame is destroyed before the outer sequence goes on, so its going is logged ahead
    // of the next outer step. The second inner sequence then waits from 0.5 to 0.75.
    EXPECT_EQ(steps.own, (std::vector<std::string>{"a begins", "a ends", "a gone", "after a", "b begins"}))
        << "the outer sequence goes on in the frame the inner one ends";
    t.Seconds(0.25);
    EXPECT_EQ(steps.own.back(), "after b");
    EXPECT_EQ(t.engine->scheduler().RunningCount(), 0u);
}

// A node destroyed (or hidden) while its sequence waits ends the sequence there, whatever it
// waits for: a delay inside an inner sequence, a clip, another component's sequence.
TEST(Sequence, ANodeGoingMidWaitEndsTheWaitingSequence) {
    for (bool destroy : {false, true}) {
        testing_support::TestEngine t;
        Node& node = t.engine->ScreenRoot().AddChild("s");
        auto& steps = node.AddComponent<Steps>();
        std::vector<std::string> log;
        steps.log = &log;
        // The animator sits on a child node, so the clip being waited for goes away together with
        // the waiting sequence.
        auto& animator = node.AddChild("card").AddComponent<Animator>();
        animator.AddClip(HitClip());
        auto& other = t.engine->ScreenRoot().AddChild("other").AddComponent<Steps>();
        // All three are waiting at 0.2: the inner delay ends at 0.5, the clip at 1 and the other
        // component's sequence at 5.
        steps.StartSequence(steps.Outer());
        steps.StartSequence(steps.AwaitClip(animator));
        steps.StartSequence(steps.AwaitRunning(other.StartSequence(other.Inner("o", 5))));
        t.Seconds(0.2);
        if (destroy)
            node.Destroy();
        else
            node.SetActive(false);
        // Long enough for each of those waits to have ended. A sequence that was still alive would
        // have added to the log.
        t.Seconds(10);
        EXPECT_EQ(log, (std::vector<std::string>{"a begins", "a gone"})) << (destroy ? "destroy" : "hide");
        EXPECT_EQ(other.own.back(), "o gone") << "the other component's sequence is its own";
        EXPECT_EQ(t.engine->scheduler().RunningCount(), 0u);
    }
}

// A sequence waiting for a clip goes on where an event at the clip's end would run: in the
// frame it ends, after that frame's events.
TEST(Sequence, AClipsEndResumesInItsFrameAfterItsEvents) {
    testing_support::TestEngine t;
    Node& node = t.engine->ScreenRoot().AddChild("s");
    auto& steps = node.AddComponent<Steps>();
    node.RegisterOperation("Struck", [&] { steps.own.push_back("event at the end"); });
    auto& animator = node.AddComponent<Animator>();
    AnimationClip clip = HitClip();
    // Placed at the very end, so the event and the end of the wait fall in the same frame and
    // their order shows.
    clip.events = {{clip.length, "Struck"}};
    animator.AddClip(clip);
    steps.StartSequence(steps.AwaitClip(animator));
    t.Seconds(0.99);
    EXPECT_TRUE(steps.own.empty());
    t.Seconds(0.01);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(steps.own, (std::vector<std::string>{"event at the end", "clip ended"}));

    // Started again, the clip that was waited for has ended all the same.
    steps.own.clear();
    steps.StartSequence(steps.AwaitClip(animator));
    t.Seconds(0.5);
    // Restarts the clip halfway through. The wait belongs to the earlier play, so it ends within a
    // frame instead of following the new one.
    animator.Play("Hit");
    t.Frames(1);
    EXPECT_EQ(steps.own, std::vector<std::string>{"clip ended"});
}

// The point in a clip where an event would be: the same frame, right after that event.
TEST(Sequence, AClipAtAPointResumesInTheFrameOfAnEventThereOrWhenTheClipEndsBefore) {
    testing_support::TestEngine t;
    Node& node = t.engine->ScreenRoot().AddChild("s");
    auto& steps = node.AddComponent<Steps>();
    node.RegisterOperation("Halfway", [&] { steps.own.push_back("event halfway"); });
    auto& animator = node.AddComponent<Animator>();
    AnimationClip clip = HitClip();
    clip.events = {{0.5f, "Halfway"}};
    animator.AddClip(clip);
    steps.StartSequence(steps.AwaitClipAt(animator, 0.5f));
    t.Seconds(0.49);
    EXPECT_TRUE(steps.own.empty());
    t.Seconds(0.01);
    EXPECT_EQ(steps.own, (std::vector<std::string>{"event halfway", "went on"}));
    // Reaching the point ends only the wait; the clip plays on.
    EXPECT_TRUE(animator.IsPlaying());

    // Stopped short of the point, the clip does not hold the sequence for ever.
    steps.own.clear();
    steps.StartSequence(steps.AwaitClipAt(animator, 0.8f));
    // At 0.25 the restarted clip has reached neither its event at 0.5 nor the point at 0.8, so the
    // only entry can come from the stop.
    t.Seconds(0.25);
    animator.Stop();
    t.Frames(1);
    EXPECT_EQ(steps.own, std::vector<std::string>{"went on"});
}

TEST(Sequence, ASequenceWaitsForAnotherComponentsSequence) {
    testing_support::TestEngine t;
    auto& steps = t.engine->ScreenRoot().AddChild("s").AddComponent<Steps>();
    auto& other = t.engine->ScreenRoot().AddChild("other").AddComponent<Steps>();
    // The argument is evaluated first, so the other sequence is already running when the waiting
    // one starts.
    steps.StartSequence(steps.AwaitRunning(other.StartSequence(other.Inner("o", 0.5f))));
    t.Seconds(0.49);
    EXPECT_TRUE(steps.own.empty());
    t.Seconds(0.01);
    EXPECT_EQ(steps.own, std::vector<std::string>{"the other ended"})
        << "started after the other, the waiting one sees it end in the same frame";

    steps.own.clear();
    other.node().SetActive(false);
    // A component on a hidden node does not start the sequence and hands back a handle that has
    // already ended. The wait on it goes through at once, without a frame.
    steps.StartSequence(steps.AwaitRunning(other.StartSequence(other.Inner("never", 1))));
    EXPECT_EQ(steps.own, std::vector<std::string>{"the other ended"}) << "one never started has ended";
}

// A content error inside a sequence comes out of the frame like any other, so the program
// stops with exit 2 and the file and line (main catches ContentError), rather than ending.
TEST(Sequence, AnExceptionComesOutOfTheSequenceThatDidNotCatchIt) {
    testing_support::TestEngine t;
    auto& steps = t.engine->ScreenRoot().AddChild("s").AddComponent<Steps>();
    steps.StartSequence(steps.CatchesInner());
    // The error is thrown at 0.1 and caught inside the outer sequence, so this advance does not
    // throw.
    t.Seconds(0.2);
    EXPECT_EQ(steps.own, std::vector<std::string>{"Dialogue/Event/Story.yarn:9: a broken line"})
        << "an inner sequence's exception comes out of its co_await";

    steps.StartSequence(steps.Throws(0.1f));
    steps.StartSequence(steps.Inner("later", 0.5f));
    // The exception cuts the advance short in the frame where it is thrown, at about 0.1. The next
    // half second still carries the other sequence past its end at 0.5.
    EXPECT_THROW(t.Seconds(0.2), ContentError);
    EXPECT_EQ(t.engine->scheduler().RunningCount(), 1u) << "the thrown one has ended; the rest run on";
    t.Seconds(0.5);
    EXPECT_EQ(steps.own.back(), "later gone");
    EXPECT_EQ(t.engine->scheduler().RunningCount(), 0u);
}

namespace {

// Waits for a hand-off inside an inner sequence, then for a delay, as the field waits for a
// panel to hand back and then advances its rows.
class HandedOn : public Component {
public:
    HandOff handOff;
    std::vector<std::string> seen;
    Sequence WaitInside() {
        // Has no time of its own, so it lasts until Resume is called or the sequence is ended.
        co_await handOff;
        seen.push_back("handed on");
    }
    Sequence Flow() {
        co_await WaitInside();
        co_await Wait(1);
        seen.push_back("a second later");
    }
};

}  // namespace

TEST(Sequence, AHandOffResumesInsideTheCallThatHandsOn) {
    testing_support::TestEngine t;
    auto& flow = t.engine->ScreenRoot().AddChild("f").AddComponent<HandedOn>();
    // The handle lets the test ask later whether the whole flow, and not just its inner part, has
    // ended.
    const RunningSequence running = flow.StartSequence(flow.Flow());
    t.Seconds(5);
    EXPECT_TRUE(flow.seen.empty()) << "it never wakes by itself";
    EXPECT_FALSE(t.engine->scheduler().AnyDueAt(t.engine->scheduler().Now() + 100)) << "nor asks for frames";
    ASSERT_TRUE(flow.handOff.Waiting());
    // Resumes the inner sequence and, as that ends, the outer one too, which runs on to its
    // one-second wait before this returns.
    flow.handOff.Resume();
    EXPECT_EQ(flow.seen, std::vector<std::string>{"handed on"}) << "before the call returns";
    EXPECT_FALSE(flow.handOff.Waiting());
    // The hand-off came at 5, so the wait ends at 6. Had it counted from the start of the flow, it
    // would have been over long before.
    t.Seconds(1);
    EXPECT_EQ(flow.seen.back(), "a second later") << "the wait after it counts from the hand-off";
    EXPECT_TRUE(running.Ended());
    flow.handOff.Resume();  // no one waits: nothing happens
    EXPECT_EQ(flow.seen.size(), 2u);
}

TEST(Sequence, ASequenceThatDiesWaitingOnAHandOffNoLongerWaits) {
    testing_support::TestEngine t;
    auto& flow = t.engine->ScreenRoot().AddChild("f").AddComponent<HandedOn>();
    flow.StartSequence(flow.Flow());
    // Destroys the suspended frames, so the hand-off must forget its waiter. Otherwise the Resume
    // below would enter a frame that no longer exists.
    flow.StopAllSequences();
    EXPECT_FALSE(flow.handOff.Waiting());
    flow.handOff.Resume();
    EXPECT_TRUE(flow.seen.empty());

    // The owner and its hand-off going with the node while the sequence waits.
    flow.StartSequence(flow.Flow());
    // The hand-off is a member of the component, so it and the sequence waiting on it are torn
    // down together. Neither may reach for the other once it is gone.
    flow.node().Destroy();
    // The component is destroyed by now, so the check reads only the scheduler.
    t.Frames(2);
    EXPECT_EQ(t.engine->scheduler().RunningCount(), 0u);
}

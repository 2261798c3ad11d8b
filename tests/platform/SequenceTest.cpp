#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

class Runner : public Component {
public:
    int steps = 0;
    Sequence Count(float interval) {
        for (;;) {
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
    EXPECT_EQ(runner.steps, 4);
}

TEST(Sequence, CancelledWhenTheNodeIsHiddenOrDestroyed) {
    for (bool destroy : {false, true}) {
        testing_support::TestEngine t;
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
        t.Seconds(1);
        EXPECT_FALSE(called);
    }
}

TEST(Sequence, ASequenceMayHideItsOwnNode) {
    testing_support::TestEngine t;
    auto& runner = t.engine->ScreenRoot().AddChild("r").AddComponent<Runner>();
    runner.StartSequence(runner.HideSelfAfter(0.2f));
    t.Seconds(1);
    EXPECT_EQ(runner.steps, 1);
    EXPECT_EQ(t.engine->scheduler().RunningCount(), 0u);
}

TEST(Sequence, AnimatorEventsCallNamedOperationsAfterUpdate) {
    testing_support::TestEngine t;
    Node& panel = t.engine->ScreenRoot().AddChild("alertPanel");
    std::vector<std::string> calls;
    panel.RegisterOperation("MonsterAppear", [&] { calls.push_back("MonsterAppear"); });
    panel.RegisterOperation("BattleStart", [&] { calls.push_back("BattleStart"); });
    auto& animator = panel.AddComponent<Animator>();
    animator.AddClip({"Alert", 2.0f, false, {{AnimationTrack::Property::Alpha, {{0, 0}, {1, 1}}}},
                      {{1.0f, "MonsterAppear"}, {2.0f, "BattleStart"}}});
    animator.BindClip("Open", true, "Alert");
    animator.SetBool("Open", true);
    t.Seconds(0.5);
    EXPECT_NEAR(panel.alpha, 0.5f, 0.02f);
    EXPECT_TRUE(calls.empty());
    t.Seconds(0.5);
    EXPECT_EQ(calls, std::vector<std::string>{"MonsterAppear"});
    t.Seconds(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"MonsterAppear", "BattleStart"}));
    EXPECT_FALSE(animator.IsPlaying());
}

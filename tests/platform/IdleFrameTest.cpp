#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/LayoutGroup.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// Counts the frames that reach the Update pass; its Update changes nothing the game sees.
class FrameCounter : public Component {
public:
    int updates = 0;
    void Update(float) override { ++updates; }
    bool NeedsFrames() const override { return false; }
};

class Waiter : public Component {
public:
    bool started = false;
    void Start() override { started = true; }
    Sequence WaitFor(float seconds) { co_await Wait(seconds); }
    Sequence Frames(int count) {
        for (int i = 0; i < count; ++i) co_await NextFrame();
    }
    Sequence Until(std::function<bool()> condition) { co_await WaitUntil(std::move(condition)); }
};

struct Outcome {
    std::vector<std::string> log;
    int updates = 0;
    double time = 0;
    uint64_t frames = 0;
    std::vector<float> probes;  // whatever the scenario measured
};

using Scenario = std::function<void(testing_support::TestEngine&, Waiter&, Outcome&)>;

// Plays a scenario on a fresh engine in 0.1 s advances (as the bot does), stepping every
// frame or passing over the idle ones.
Outcome Play(const Scenario& scenario, bool skipIdle) {
    Outcome out;
    testing_support::TestEngine t;
    t.engine->SetSkipIdleFrames(skipIdle);
    t.engine->SetEventLog([&](const std::string& line) { out.log.push_back(line); });
    Node& root = t.engine->ScreenRoot();
    auto& counter = root.AddChild("counter").AddComponent<FrameCounter>();
    auto& waiter = root.AddChild("waiter").AddComponent<Waiter>();
    t.Frames(1);  // both start
    scenario(t, waiter, out);
    out.updates = counter.updates;
    out.time = t.engine->Time();
    out.frames = t.engine->FrameCount();
    return out;
}

void AdvanceInSteps(testing_support::TestEngine& t, int tenths) {
    for (int i = 0; i < tenths; ++i) t.engine->Advance(0.1);
}

}  // namespace

TEST(IdleFrames, PassingOverIdleFramesKeepsEveryEventAtItsFrame) {
    struct Case {
        const char* name;
        Scenario scenario;
        bool everyFrameRuns;  // while the scenario plays, nothing may be passed over
    };
    const std::vector<Case> cases = {
        {"a 1 s wait and a delayed call resume at the same frame",
         [](testing_support::TestEngine& t, Waiter& w, Outcome&) {
             w.StartSequence(w.WaitFor(1.0f));
             w.Invoke([] {}, 1.0f);
             AdvanceInSteps(t, 20);
         },
         false},
        {"a sequence waiting per frame keeps every frame",
         [](testing_support::TestEngine& t, Waiter& w, Outcome&) {
             w.StartSequence(w.Frames(100));
             AdvanceInSteps(t, 10);
         },
         true},
        {"a condition is asked at every frame",
         [](testing_support::TestEngine& t, Waiter& w, Outcome&) {
             auto& engine = *t.engine;
             w.StartSequence(w.Until([&engine] { return engine.FrameCount() >= 80; }));
             AdvanceInSteps(t, 10);
         },
         true},
        {"a playing clip keeps every frame and its event comes at the same frame",
         [](testing_support::TestEngine& t, Waiter& w, Outcome& out) {
             w.node().RegisterOperation("Half", [] {});
             auto& animator = w.node().AddComponent<Animator>();
             animator.AddClip({"Fade", 2.0f, false, {{AnimationTrack::Property::Alpha, {{0, 0}, {2, 1}}}}, {{0.5f, "Half"}}});
             animator.Play("Fade");
             AdvanceInSteps(t, 3);
             out.probes.push_back(w.node().alpha);
             AdvanceInSteps(t, 7);
         },
         true},
        {"a component added between frames starts in the next frame",
         [](testing_support::TestEngine& t, Waiter& w, Outcome& out) {
             AdvanceInSteps(t, 5);
             auto& late = w.node().AddChild("late").AddComponent<Waiter>();
             t.engine->Advance(1.0 / 60);
             out.probes.push_back(late.started ? 1.0f : 0.0f);
             AdvanceInSteps(t, 5);
         },
         false},
        {"a row shown an item between frames arranges it in the next frame",
         [](testing_support::TestEngine& t, Waiter& w, Outcome& out) {
             Node& row = w.node().AddChild("row", {}, {600, 100});
             row.AddComponent<LayoutGroup>(LayoutGroup::Kind::Horizontal, 10.0f);
             for (const char* name : {"a", "b"}) row.AddChild(name, {}, {100, 100});
             AdvanceInSteps(t, 5);
             row.AddChild("c", {}, {100, 100});
             t.engine->Advance(1.0 / 60);
             out.probes.push_back(row.Child(0)->position.x);
             out.probes.push_back(row.Child(2)->position.x);
             AdvanceInSteps(t, 5);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome stepped = Play(c.scenario, false);
        const Outcome skipped = Play(c.scenario, true);
        EXPECT_EQ(skipped.log, stepped.log);
        EXPECT_EQ(skipped.probes, stepped.probes);
        EXPECT_EQ(skipped.time, stepped.time) << "the clock adds the same floats in the same order";
        EXPECT_EQ(skipped.frames, stepped.frames);
        if (c.everyFrameRuns)
            EXPECT_EQ(skipped.updates, stepped.updates);
        else
            EXPECT_LT(skipped.updates, stepped.updates / 4) << "idle frames are passed over";
    }
}

TEST(IdleFrames, AOneSecondWaitResumesAtTheFirstFrameAtItsDeadline) {
    for (bool skipIdle : {false, true}) {
        SCOPED_TRACE(skipIdle ? "skipping" : "stepping");
        const Outcome out = Play(
            [](testing_support::TestEngine& t, Waiter& w, Outcome&) {
                w.StartSequence(w.WaitFor(1.0f));
                AdvanceInSteps(t, 20);
            },
            skipIdle);
        // Started after frame 1, the wait ends 60 frames later, at 61/60 s.
        std::vector<std::string> resumes;
        for (const auto& line : out.log)
            if (line.find(" resume ") != std::string::npos) resumes.push_back(line.substr(0, line.find(' ')));
        EXPECT_EQ(resumes, std::vector<std::string>{"61"});
        EXPECT_EQ(out.frames, 121u);
    }
}

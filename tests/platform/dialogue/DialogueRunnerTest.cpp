/*
 * Plays the fixture scripts through a real runner on a test engine and checks the order in which
 * lines, options, waits and operations come. The fixture builds a screen whose operations write to
 * one shared log; tests start a scene, tap nodes by name or let time pass, then compare the log
 * and the runner's state. The runner belongs to the screen, so the screen must be loaded before a
 * scene starts, and the runner is gone once another screen replaces it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ScriptRunner.h"
#include "platform/Text.h"
#include "platform/dialogue/DialogueRunner.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// A function static gives all the runners one setup that lives to the end of the program. An
// operation listed without an argument kind, such as Fade, takes no argument.
const DialogueSetup& FixtureDialogue() {
    static const DialogueSetup setup{
        "Fixture",
        {"Dialogue"},
        {{"Say", DialogueArg::Text}, {"Count", DialogueArg::Integer}, {"Fade"}, {"Leave"}},
    };
    return setup;
}

// Stands for a screen's controller: a fade that runs for a second, and a log of every call.
class FixtureManager : public Component {
public:
    std::vector<std::string>* calls = nullptr;
    // The log entry comes after the wait, so "faded" proves that the sequence ran its full second;
    // a sequence cut short leaves no trace.
    Sequence FadeSequence() {
        co_await Wait(1.0f);
        calls->push_back("faded");
    }
};

// A screen with the fixture's dialogue, a button under the box, and a second screen to leave for.
struct DialogueFixture {
    testing_support::TestEngine t{RERAD_TEST_DATA "/dialogue"};
    std::vector<std::string> calls;
    DialogueRunner* runner = nullptr;
    int buttonClicks = 0;
    std::ostringstream scriptOut;
    // Built from the engine and the output stream, so it has to stay declared after both: members
    // are initialised in the order of their declaration.
    ScriptRunner taps{*t.engine, scriptOut};

    // Registering stores just the builder. The runner pointer is set when the builder runs for the
    // loaded screen, and the two frames let that happen before a test uses it.
    DialogueFixture() {
        t.engine->RegisterScreen("Fixture", [this](Node& root) {
            auto& under = root.AddChild("underButton", {0, -448}, {400, 100});
            under.AddComponent<Image>();
            under.AddComponent<Button>([this] { ++buttonClicks; });
            auto& manager = root.AddChild("manager").AddComponent<FixtureManager>();
            // The log must be connected before any fade ends, because the sequence writes through
            // this pointer without a check.
            manager.calls = &calls;
            runner = &root.FindChild("manager")->AddComponent<DialogueRunner>(*t.engine, FixtureDialogue());
            runner->AddOperation("Say", std::function<void(const std::string&)>([this](const std::string& s) {
                                     calls.push_back("Say " + s);
                                 }));
            runner->AddOperation("Count", std::function<void(int)>([this](int n) {
                                     calls.push_back("Count " + std::to_string(n));
                                 }));
            // Handing back the running sequence is what lets the scene wait for the fade; the
            // operations returning void let it go straight on.
            runner->AddOperation("Fade", std::function<RunningSequence()>(
                                             [&manager] { return manager.StartSequence(manager.FadeSequence()); }));
            runner->AddOperation("Leave", std::function<void()>([this] {
                                     calls.push_back("Leave");
                                     t.engine->LoadScreen("Other");
                                 }));
        });
        t.engine->RegisterScreen("Other", [](Node&) {});
        t.engine->LoadScreen("Fixture");
        t.Frames(2);
    }

    nlohmann::ordered_json State() { return runner->StateJson(); }
    void Tap(const std::string& name) {
        Node* n = t.engine->ScreenRoot().Find(name);
        // A fatal assertion returns from this helper alone, so the null node is not tapped but the
        // calling test carries on after the failure. Such assertions also need a function that
        // returns void.
        ASSERT_NE(n, nullptr) << name;
        taps.Tap(*n);
    }
    // Taps until the box shows the next line (the first tap shows the rest of a line being typed).
    void Read() {
        Tap("dialogueBox");
        // The state is asked again because the first tap may already have led to options or a
        // timed wait, where a second tap on the box would be out of place.
        if (State()["waitsFor"] == "tap") Tap("dialogueBox");
    }
    bool BoxShown() {
        Node* box = t.engine->ScreenRoot().Find("dialogueBox");
        return box != nullptr;
    }
};

}  // namespace

TEST(DialogueRunner, LinesAppearTypedAndAdvanceOnTaps) {
    DialogueFixture f;
    f.runner->StartDialogue("Greeting");
    EXPECT_TRUE(f.runner->IsDialogueRunning());
    EXPECT_EQ(f.State()["speaker"], "zi");
    EXPECT_EQ(f.State()["line"], 0);
    // Held across both lines, so the test also relies on the box reusing one text component
    // instead of making a new one per line.
    auto& text = *f.t.engine->ScreenRoot().Find("dialogueText")->GetComponent<Text>();
    f.t.Seconds(0.25);
    // A quarter of a second at 40 characters a second gives 10; the value -1 below stands for no
    // limit, the whole line.
    EXPECT_EQ(text.visibleCharacters, 10) << "about 40 characters a second";
    f.Tap("dialogueBox");
    EXPECT_EQ(text.visibleCharacters, -1) << "the first tap shows the whole line";
    EXPECT_EQ(f.State()["line"], 0);
    f.Tap("dialogueBox");
    EXPECT_EQ(f.State()["speaker"], "dor");
    EXPECT_EQ(f.State()["text"], "そうだな");
    // Four characters need about 0.1 seconds at that speed, so one second is ample.
    f.t.Seconds(1);
    EXPECT_EQ(text.visibleCharacters, -1) << "a short line completes by itself";
    EXPECT_TRUE(f.t.engine->IsSettled()) << "a line shown whole waits without frames";
    EXPECT_TRUE(f.calls.empty());
    f.Tap("dialogueBox");
    // Both operations after the last line run on this single tap, since neither gives the scene
    // anything to wait for.
    EXPECT_EQ(f.calls, (std::vector<std::string>{"Say 紹介", "Count 3"}));
    EXPECT_FALSE(f.runner->IsDialogueRunning());
    EXPECT_FALSE(f.BoxShown());
}

TEST(DialogueRunner, OptionsLeadIntoTheirBlocks) {
    // Each choice gets a fresh fixture, as the log and the scene's position would otherwise carry
    // over.
    for (int choice : {0, 1}) {
        DialogueFixture f;
        f.runner->StartDialogue("Choice");
        f.Read();
        EXPECT_EQ(f.State()["waitsFor"], "option");
        // Two plain strings in braces make a JSON array; an object would need a list of key and
        // value pairs.
        EXPECT_EQ(f.State()["options"], (nlohmann::ordered_json{"右へ", "左へ"}));
        EXPECT_EQ(f.State()["text"], "どうする？") << "the question stays under the options";
        f.Tap("dialogueBox");
        EXPECT_EQ(f.State()["waitsFor"], "option") << "a tap on the box does not pass the options by";
        f.Tap("option" + std::to_string(choice));
        if (choice == 0) {
            // "Say after" stands behind the options, so a block that reaches its end falls through
            // to the steps that follow them. The other choice jumps away and must not log it.
            EXPECT_EQ(f.calls, (std::vector<std::string>{"Say right", "Say after"}));
            EXPECT_FALSE(f.runner->IsDialogueRunning());
        } else {
            EXPECT_EQ(f.calls, (std::vector<std::string>{"Say left"}));
            EXPECT_EQ(f.State()["node"], "Greeting") << "the jump leaves the rest of the node";
            // The node jumped to plays from its start: two lines to read, then its two operations.
            f.Read();
            f.Read();
            EXPECT_EQ(f.calls, (std::vector<std::string>{"Say left", "Say 紹介", "Count 3"}));
        }
    }
}

TEST(DialogueRunner, WaitsForTheOperationsSequenceThenForTime) {
    DialogueFixture f;
    f.runner->StartDialogue("Fade");
    EXPECT_EQ(f.State()["waitsFor"], "sequence");
    // 0.95 seconds is just short of the one-second fade and the next 0.1 takes it to 1.05, so the
    // margins absorb the length of a frame.
    f.t.Seconds(0.95);
    EXPECT_TRUE(f.calls.empty());
    f.t.Seconds(0.1);
    EXPECT_EQ(f.calls, (std::vector<std::string>{"faded"}));
    EXPECT_EQ(f.State()["speaker"], "") << "narration has no speaker";
    EXPECT_EQ(f.State()["text"], "風が吹いた。");
    EXPECT_FALSE(f.t.engine->ScreenRoot().Find("speakerText")) << "no name plate for narration";
    f.Read();
    EXPECT_EQ(f.State()["waitsFor"], "time");
    // The same bracket for the timed wait: nothing new at 0.45 seconds, done by 0.55.
    f.t.Seconds(0.45);
    EXPECT_EQ(f.calls.size(), 1u);
    f.t.Seconds(0.1);
    EXPECT_EQ(f.calls.back(), "Say done");
}

TEST(DialogueRunner, SkipRunsEveryOperationLeftInOrder) {
    struct Case {
        const char* node;
        std::vector<std::string> calls;
    };
    // Skipping takes the first option, hence "Say right" in Choice. In Fade the sequence is
    // started but not waited for, so "faded" is missing and the later operation is there.
    for (const Case& c : {Case{"Greeting", {"Say 紹介", "Count 3"}}, Case{"Choice", {"Say right", "Say after"}},
                          Case{"Fade", {"Say done"}}, Case{"Leave", {"Leave"}}}) {
        DialogueFixture f;
        f.runner->StartDialogue(c.node);
        f.Tap("dialogueSkip");
        EXPECT_EQ(f.calls, c.calls) << c.node;
        EXPECT_FALSE(f.t.engine->ScreenRoot().Find("dialogueLayer")) << c.node;
    }
}

TEST(DialogueRunner, ASceneThatJumpsInACircleNeverHangsAFrame) {
    DialogueFixture f;
    f.runner->StartDialogue("Loop");
    f.t.Frames(10);
    // Ten frames must give at least ten calls, and the two to spare allow for calls made outside
    // those frames, such as at the start.
    EXPECT_GE(f.calls.size(), 10u);
    EXPECT_LE(f.calls.size(), 12u) << "one jump a frame";
    // The circle has no end to reach, so skipping must stop following jumps at some point or this
    // call would not return.
    f.runner->Skip();
    EXPECT_FALSE(f.runner->IsDialogueRunning()) << "skipping gives up on a circle";
}

TEST(DialogueRunner, AMessageWaitsForThePlayingSceneAndStopEndsIt) {
    DialogueFixture f;
    f.runner->StartDialogue("Nothing");
    EXPECT_FALSE(f.runner->IsDialogueRunning()) << "a message with no scene plays nothing, so its caller goes on";
    f.runner->StartDialogue("Greeting");
    f.runner->StartDialogue("Stopper");
    f.runner->StartDialogue("Nothing");  // no scene: a line on stderr, then the next
    f.runner->StartDialogue("Bom");
    // The three later messages are queued and leave the current scene alone.
    EXPECT_EQ(f.State()["node"], "Greeting");
    f.Read();
    f.Read();
    // Once Greeting is read, the queued scenes follow in the order they were sent without another
    // tap, and the one with no scene is passed over.
    EXPECT_EQ(f.calls, (std::vector<std::string>{"Say 紹介", "Count 3", "Say one", "Say bom"}));
    EXPECT_FALSE(f.runner->IsDialogueRunning());
}

TEST(DialogueRunner, LeavingTheScreenEndsTheScene) {
    DialogueFixture f;
    f.runner->StartDialogue("Leave");
    f.Tap("dialogueBox");  // the whole line
    f.t.engine->ScreenRoot().Find("dialogueBox")->GetComponent<Button>()->Click();  // on, within this frame
    EXPECT_EQ(f.calls, (std::vector<std::string>{"Leave"}));
    // Ask the runner before the frames below: they bring in the other screen and destroy this one,
    // and the fixture's pointer with it dangles.
    EXPECT_FALSE(f.runner->IsDialogueRunning()) << "an operation that leaves the screen ends the scene";
    f.t.Frames(2);
    EXPECT_EQ(f.t.engine->CurrentScreen(), "Other");
    EXPECT_FALSE(f.t.engine->automation().State().contains("Dialogue"));
    EXPECT_EQ(f.calls, (std::vector<std::string>{"Leave"})) << "nothing is called on a destroyed screen";
}

TEST(DialogueRunner, TapsDoNotReachWhatLiesBeneath) {
    DialogueFixture f;
    f.runner->StartDialogue("Fade");  // the box hides during the wait; the layer stays
    // The scene is still in its fade with no line shown, so it is the layer, not the box, that has
    // to stop this tap.
    f.Tap("underButton");
    EXPECT_EQ(f.buttonClicks, 0);
    f.runner->Skip();
    f.Tap("underButton");
    EXPECT_EQ(f.buttonClicks, 1);
}

TEST(DialogueRunner, AScenePlaysOnceTheScreenIsBuilt) {
    testing_support::TestEngine t{RERAD_TEST_DATA "/dialogue"};
    std::vector<std::string> calls;
    t.engine->RegisterScreen("Fixture", [&](Node& root) {
        auto& runner = root.AddChild("manager").AddComponent<DialogueRunner>(*t.engine, FixtureDialogue());
        // The operation is added after this call, so the start has to be deferred; running the
        // scene at once would find no "Say".
        runner.StartDialogue("Stopper");  // as a screen sends its pending key while it is built
        runner.AddOperation("Say", std::function<void(const std::string&)>([&](const std::string& s) { calls.push_back(s); }));
    });
    t.engine->LoadScreen("Fixture");
    t.Frames(1);
    EXPECT_TRUE(calls.empty());
    t.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"one"}));
}

TEST(DialogueRunner, ASpeakerWithAPortraitIsShownAndOneWithoutHidesIt) {
    DialogueFixture f;
    // Set before the scene starts, because the first line already needs it. "dor" is left out on
    // purpose to give a speaker without a picture.
    f.runner->portraits = {{"zi", "Chara/zi"}};
    f.runner->StartDialogue("Greeting");
    Node& portrait = *f.t.engine->ScreenRoot().Find("speakerPortrait", true);
    ASSERT_EQ(f.State()["speaker"], "zi");
    EXPECT_TRUE(portrait.activeSelf());
    EXPECT_EQ(portrait.GetComponent<Image>()->sprite, "Chara/zi");
    f.Read();
    ASSERT_EQ(f.State()["speaker"], "dor");
    EXPECT_FALSE(portrait.activeSelf()) << "the last speaker's picture does not stay";
}

/*
 * Plays short text scripts against a small counter screen and checks what they print, what they
 * change on the screen and how they fail. A script runs line by line through a ScriptRunner, which
 * returns false at a failing step and reports the script's name, the line and the reason. Most
 * tests build a new engine and screen, and the tables do so for each case, so no count or hidden
 * node carries over. Other tests compare the README with the step table and look up nodes by path.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/Button.h"
#include "platform/FileStore.h"
#include "platform/Image.h"
#include "platform/ScriptRunner.h"
#include "platform/Text.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// A screen with a counter button and a label that shows the count.
struct CounterScreen {
    // The registered functions keep a pointer to this object, so it must stay at the same address
    // for as long as the engine may call them.
    explicit CounterScreen(Engine& engine) {
        engine.RegisterScreen("Counter", [this](Node& root) {
            Node& label = root.AddChild("countText");
            label.size = {300, 80};
            label.position = {0, 200};
            // Set only when the screen's builder runs; until then the pointer is null.
            text = &label.AddComponent<Text>("0");
            Node& button = root.AddChild("CountUp");
            button.size = {200, 100};
            // Counts first and then writes, so the first tap shows 1.
            button.AddComponent<Button>([this] { text->text = std::to_string(++count); });
            // The caption is a child without a handler of its own. A tap found by this text has to
            // pass up to the button.
            button.AddChild("caption").AddComponent<Text>("ふやす");
        });
        // The assignment sets the count to zero and also yields the value to show, so the label
        // and the count cannot differ.
        engine.automation().RegisterOperation("Counter.Reset", [this] { text->text = std::to_string(count = 0); });
        engine.automation().RegisterState("Counter", [this] { return nlohmann::ordered_json{{"count", count}}; });
        engine.LoadScreen("Counter");
        // A screen change waits for the end of a frame, so this one is needed before a test can
        // use the nodes or the text pointer.
        engine.Frame(1.0f / 60);
    }
    int count = 0;
    Text* text = nullptr;
};

}  // namespace

TEST(ScriptRunner, PlaysStepsAgainstTheScreen) {
    testing_support::TestEngine t;
    // Declared after the engine it registers with, which must already exist.
    CounterScreen screen(*t.engine);
    std::ostringstream out;
    ScriptRunner runner(*t.engine, out);
    std::string error;
    const char* script =
        "# taps by name and by the text drawn on the button\n"
        "tap CountUp\n"
        "tap-text ふやす\n"
        "expect-text countText 2\n"
        "state\n"
        "call Counter.Reset\n"
        "expect-text countText 0\n"
        "wait 0.5\n"
        "expect-screen Counter\n"
        "dump CountUp\n";
    // The first tap gives 1 and the tap by text gives 2, which the state step then prints. The
    // reset changes only what comes after it, so the output still holds 2.
    ASSERT_TRUE(runner.Run(script, "counter.script", error)) << error;
    EXPECT_NE(out.str().find(R"({"Counter":{"count":2}})"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(R"("path":"CountUp","name":"CountUp","text":null,"sprite":null,"interactable":true)"),
              std::string::npos)
        << out.str();
}

TEST(ScriptRunner, AFailingStepNamesItsLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"tap CountUp\nexpect-text countText 5\n", R"(s:2: expected countText to show "5", but it shows "1")"},
        {"frames 1\ntap Missing\n", "s:2: node not found: Missing"},
        {"\n\njump\n", "s:3: unknown step: jump"},
        {"wait soon\n", "s:1: expected seconds from 0 to 86400: soon"},
        {"wait inf\n", "s:1: expected seconds from 0 to 86400: inf"},
        {"wait 1e308\n", "s:1: expected seconds from 0 to 86400: 1e308"},
        {"wait nan\n", "s:1: expected seconds from 0 to 86400: nan"},
        {"press CountUp 1e300\n", "s:1: expected seconds from 0 to 86400: 1e300"},
        {"frames 99999999999\n", "s:1: expected a whole count of frames from 0 to 5184000: 99999999999"},
        {"frames 2.5\n", "s:1: expected a whole count of frames"},
        {"call Nobody.Nothing\n", "s:1: no such operation: Nobody.Nothing"},
        {"expect-screen Title\n", "s:1: expected screen Title, but it is Counter"},
        {"screenshot out.png\n", "s:1: screenshots need the window"},
        // Too few or too many words name the step's usage; a text's last words are one text.
        {"wait\n", "s:1: usage: wait SECONDS"},
        {"wait 1 2\n", "s:1: usage: wait SECONDS"},
        {"press CountUp\n", "s:1: usage: press NODE SECONDS"},
        {"dump CountUp countText\n", "s:1: usage: dump [NODE]"},
        {"tap-text\n", "s:1: usage: tap-text TEXT"},
        {"expect-text countText\n", "s:1: usage: expect-text NODE TEXT"},
        {"expect-text countText zero  one\n", R"(s:1: expected countText to show "zero one", but it shows "0")"},
        {"expect-state Counter.count 1 2\n", "s:1: expected state Counter.count to be 1 2, but it is 0"},
        {"expect-state Counter.none 1\n", "s:1: state has no Counter.none"},
    };
    for (auto& c : cases) {
        testing_support::TestEngine t;
        CounterScreen screen(*t.engine);
        std::ostringstream out;
        std::string error;
        EXPECT_FALSE(ScriptRunner(*t.engine, out).Run(c.script, "s", error)) << c.script;
        // Matches only at the start of the message, so a case may leave out its end, as the one
        // for 2.5 frames does.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// The README's table of steps is the one --help-script prints, so it cannot fall behind the steps.
TEST(ScriptRunner, TheReadmeListsTheStepsOfTheTable) {
    // The two literals join at compile time, so the macro must expand to a string literal.
    const auto readme = ReadWholeFile(RERAD_SOURCE_DIR "/README.md");
    ASSERT_TRUE(readme);
    const std::string header = "| step | does |\n";
    const auto start = readme->find(header);
    // Has to stop the test here, because substr throws when given npos.
    ASSERT_NE(start, std::string::npos) << "README.md has no table headed " << header;
    std::string table;
    std::istringstream lines(readme->substr(start));
    // The table ends at the first line that does not begin with a bar. The newline that getline
    // removes is put back, so the text can be compared as a whole.
    for (std::string line; std::getline(lines, line) && line.rfind("|", 0) == 0;) table += line + "\n";
    EXPECT_EQ(table, ScriptRunner::StepTable()) << "README.md's table of script steps is not the one `rerad --help-script` prints";
}

TEST(ScriptRunner, AFolderIsNotAScript) {
    testing_support::TestEngine t;
    testing_support::TempDir dir;
    std::ostringstream out;
    std::string error;
    EXPECT_FALSE(ScriptRunner(*t.engine, out).RunFile(dir.path().string(), error));
    // No step was reached, so the message has the path but no line number.
    EXPECT_EQ(error, dir.path().string() + ": a folder, not a script");
}

TEST(ScriptRunner, StateWithATextThatIsNotUtf8IsStillReported) {
    testing_support::TestEngine t;
    CounterScreen screen(*t.engine);
    // By default the JSON library throws when it writes a string that is not valid UTF-8. The
    // state step has to replace the bad byte instead, keeping the letters before it.
    t.engine->automation().RegisterState("Broken", [] { return nlohmann::ordered_json("ab\xff"); });
    std::ostringstream out;
    std::string error;
    ASSERT_TRUE(ScriptRunner(*t.engine, out).Run("state\n", "s", error)) << error;
    EXPECT_NE(out.str().find("\"Broken\":\"ab\xEF\xBF\xBD\""), std::string::npos) << out.str();
    t.engine->automation().UnregisterState("Broken");
}

// A greyed-out button that has a reason says why to a finger, in a brief message that goes by
// itself, and does nothing else. A script's `tap` still refuses it, so scripts and the bot
// keep telling a refusal from a tap that did something.
TEST(ScriptRunner, AGreyedOutButtonSaysWhyToAFinger) {
    testing_support::TestEngine t;
    CounterScreen screen(*t.engine);
    // The handler would raise the screen's count, so a count of 0 at the end shows it never ran.
    auto& refused = t.engine->ScreenRoot().AddChild("refusedButton", {0, -450}, {100, 100}).AddComponent<Button>(
        [&screen] { ++screen.count; });
    refused.SetEnabled(false, "まだ押せません");
    std::ostringstream out;
    std::string error;
    ScriptRunner runner(*t.engine, out);
    EXPECT_FALSE(runner.Run("tap refusedButton\n", "s", error));
    EXPECT_EQ(error, "s:1: refusedButton is not interactable");
    // Calling Tap directly goes past the check that made the script's step fail, and so acts as a
    // finger on the disabled button.
    runner.Tap(refused.node());
    ASSERT_TRUE(runner.Run("expect-text notice/text まだ押せません\n", "s", error)) << error;
    EXPECT_EQ(screen.count, 0);
    t.engine->Advance(2);
    // The message node is hidden rather than removed, so it can still be looked up after its time
    // is over.
    EXPECT_FALSE(t.engine->PersistentRoot().FindChild("notice")->activeSelf());
    // Enabling the button must also drop the old reason.
    refused.SetEnabled(true);
    EXPECT_TRUE(refused.disabledReason.empty());
}

// A tap in a script must mean what a finger means: it fails where a finger would reach nothing
// or something else, instead of passing silently.
TEST(ScriptRunner, TapsFailWhereAFingerWouldNotReach) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"call Counter.Cover\ntap CountUp\n", "s:2: CountUp is covered by coverPanel"},
        {"call Counter.Cover\ntap-text ふやす\n", "s:2: ふやす is covered by coverPanel"},
        {"call Counter.Cover\npress CountUp 0.5\n", "s:2: CountUp is covered by coverPanel"},
        {"tap hiddenButton\n", "s:1: hiddenButton is hidden"},
        {"tap lockedButton\n", "s:1: lockedButton is not interactable"},
        {"tap picture\n", "s:1: picture has no handler there"},
        {"tap countText\n", "s:1: countText takes no tap"},
        {"call Counter.Rest\n", "s:1: no such operation: Counter.Rest (did you mean Counter.Cover, Counter.Reset)"},
    };
    for (auto& c : cases) {
        testing_support::TestEngine t;
        CounterScreen screen(*t.engine);
        Node& root = t.engine->ScreenRoot();
        Node& hidden = root.AddChild("hiddenButton", {0, -300}, {100, 100});
        hidden.AddComponent<Button>([] {});
        hidden.SetActive(false);
        root.AddChild("lockedButton", {0, -450}, {100, 100}).AddComponent<Button>([] {}).interactable = false;
        root.AddChild("picture", {0, 400}, {100, 100}).AddComponent<Image>("");
        // Added last, so it is drawn over the button. It ends at 150 above the centre and the
        // label starts at 160, so the label stays clear.
        Node& cover = root.AddChild("coverPanel", {0, 0}, {720, 300});
        cover.AddComponent<Image>("");
        cover.AddComponent<Button>([] {});
        // Starts hidden, so only the cases that call the operation below are covered.
        cover.SetActive(false);
        t.engine->automation().RegisterOperation("Counter.Cover", [&cover] { cover.SetActive(true); });
        std::ostringstream out;
        std::string error;
        EXPECT_FALSE(ScriptRunner(*t.engine, out).Run(c.script, "s", error)) << c.script;
        // The whole message is compared here, suggestions included.
        EXPECT_EQ(error, c.error);
        // A step that reports failure must not have run the button's handler first.
        EXPECT_EQ(screen.count, 0) << c.script;
    }
}

TEST(ScriptRunner, APathMayStartAtTheFirstNodeOfItsFirstName) {
    testing_support::TestEngine t;
    CounterScreen screen(*t.engine);
    std::ostringstream out;
    ScriptRunner runner(*t.engine, out);
    Node& list = t.engine->ScreenRoot().AddChild("panel").AddChild("frame").AddChild("listArea");
    Node& tile = list.AddChild("tile3");
    // The first name lies two levels below the panel, so it is searched for in depth; the rest of
    // the path is followed from there.
    EXPECT_EQ(runner.FindNode("listArea/tile3"), &tile);
    EXPECT_EQ(runner.FindNode("panel/frame/listArea/tile3"), &tile);
    EXPECT_EQ(runner.FindNode("CountUp/caption"), t.engine->ScreenRoot().Find("CountUp/caption"));
    // The first name exists but the second does not, and the result is null.
    EXPECT_EQ(runner.FindNode("listArea/tile4"), nullptr);
}

/*
 * Parses scripts held in strings and checks the steps they become and the faults they give. Faults
 * come by two ways: parsing throws at a broken line, while a separate check of the whole script
 * against a setup returns a list of wrong operations, arguments and jumps. A helper joins both
 * into one text, so a single table can cover them.
 */
#include <gtest/gtest.h>

#include "platform/ContentError.h"
#include "platform/dialogue/DialogueRunner.h"
#include "platform/dialogue/DialogueScript.h"

using namespace platform;

namespace {

// The list of script files is empty because these tests pass their sources in directly; the
// operations are what the check compares commands with.
const DialogueSetup kSetup{"Test", {}, {{"Fade"}, {"Say", DialogueArg::Text}, {"Count", DialogueArg::Integer}}};

// The first fault of a script, as the game would stop with it; empty when it is sound.
std::string FirstFault(const std::string& source) {
    try {
        DialogueScript script;
        // Parsed into the same script first, so that a second node called Other collides with one
        // from another file and the fault can name where that was, other.yarn:1.
        ParseDialogueScript("title: Other\n---\n===\n", "other.yarn", script);
        ParseDialogueScript(source, "s.yarn", script);
        auto faults = CheckDialogueScript(script, kSetup);
        return faults.empty() ? "" : faults.front().Text();
    } catch (const ContentError& e) {
        return e.what();
    }
}

std::string NodeOf(const std::string& body) { return "title: A\n---\n" + body + "===\n"; }

}  // namespace

TEST(DialogueScript, ReadsEveryKindOfStep) {
    DialogueScript script;
    // Covers a byte order mark, a comment, an extra header and CRLF line ends in one source; none
    // of them may leak into the steps.
    ParseDialogueScript("\xEF\xBB\xBF// a comment\r\ntitle: A\r\ntags: any\r\n---\r\nzi: やあ: どうも\r\n地の文だ。\r\n"
                        "-> はい\r\n    <<Say \"two words\">>\r\n    -> 深い\r\n        <<stop>>\r\n-> いいえ\r\n"
                        "<<wait>>\r\n<<wait 1.5>>\r\n<<jump A>>\r\n<<Count -3>>\r\n===\r\n",
                        "s.yarn", script);
    EXPECT_TRUE(CheckDialogueScript(script, kSetup).empty());
    const auto& body = script.nodes.at("A").body;
    // Seven steps: two lines, one group of options, two waits, a jump and a count. Neighbouring
    // options form a single step, and deeper ones go into the body of the option above.
    ASSERT_EQ(body.size(), 7u);
    EXPECT_EQ(body[0].speaker, "zi");
    // Only the first colon parts the speaker from the words.
    EXPECT_EQ(body[0].text, "やあ: どうも");
    EXPECT_EQ(body[1].speaker, "");
    ASSERT_EQ(body[2].options.size(), 2u);
    EXPECT_EQ(body[2].options[0].body[0].argument, "two words");
    EXPECT_EQ(body[2].options[0].body[1].options[0].body[0].kind, DialogueStep::Kind::Stop);
    EXPECT_TRUE(body[2].options[1].body.empty());
    // A wait without a number is marked by negative seconds, which keeps it apart from a timed
    // one.
    EXPECT_LT(body[3].seconds, 0);
    EXPECT_FLOAT_EQ(body[4].seconds, 1.5f);
    EXPECT_EQ(body[5].text, "A");
    EXPECT_EQ(body[6].integer, -3);
}

TEST(DialogueScript, EveryFaultNamesItsFileLineAndColumn) {
    struct Case {
        std::string source;
        std::string fault;
    };
    // Columns start at 1 and count characters, not bytes: the bad byte after "zi: あ" is at column
    // 6, though あ alone takes three bytes. In "<<Say a b>>" column 7 is where the arguments begin.
    // The bytes ED A0 80 encode a surrogate, which UTF-8 forbids.
    const std::vector<Case> cases{
        {NodeOf("<<Explode>>\n"), "s.yarn:3:1: unknown operation Explode"},
        {NodeOf("<<Fade now>>\n"), "s.yarn:3:1: Fade takes no argument"},
        {NodeOf("  <<Say>>\n"), "s.yarn:3:3: Say takes a text"},
        {NodeOf("<<Count three>>\n"), "s.yarn:3:1: Count takes an integer, not \"three\""},
        {NodeOf("<<Count 99999999999>>\n"), "Count takes an integer"},
        {NodeOf("<<jump Nowhere>>\n"), "s.yarn:3:1: jump to a missing node \"Nowhere\""},
        {"title: Other\n---\n===\n", "s.yarn:1:1: node \"Other\" is already defined at other.yarn:1"},
        {NodeOf("<<Fade\n"), "s.yarn:3:1: command not closed"},
        {NodeOf("<<Say a b>>\n"), "s.yarn:3:7: more than one argument"},
        {NodeOf("<<wait soon>>\n"), "s.yarn:3:8: wait takes seconds"},
        {NodeOf("<<wait 1e9>>\n"), "wait takes seconds"},
        {NodeOf("zi: ok\n  dor: indented\n"), "s.yarn:4:3: unexpected indent"},
        {NodeOf("\tzi: tab\n"), "s.yarn:3:1: indent with spaces"},
        {NodeOf("-> \n"), "s.yarn:3:1: option without text"},
        {NodeOf("zi:\n"), "s.yarn:3:1: line of zi without words"},
        {"title: A\n---\nzi: never closed\n", "s.yarn:1:1: node \"A\" is not closed"},
        {"zi before any node\n", "s.yarn:1:1: expected \"title: NAME\""},
        {"title: A\n", "node header without \"---\""},
        {"---\n===\n", "node without \"title:\""},
        {NodeOf("zi: あ\xFFい\n"), "s.yarn:3:6: invalid UTF-8"},
        {NodeOf("zi: \xED\xA0\x80\n"), "s.yarn:3:5: invalid UTF-8"},
        {NodeOf("zi: " + std::string(100000, 'a') + "\n"), "s.yarn:3:1: line is longer than"},
    };
    for (const auto& c : cases) {
        const std::string fault = FirstFault(c.source);
        // Matched as a part of the message, so entries without a position check the wording alone.
        EXPECT_NE(fault.find(c.fault), std::string::npos) << "got: " << fault << "\nwanted: " << c.fault;
    }
}

TEST(DialogueScript, DeepNestingIsAFaultNotACrash) {
    std::string body;
    // Every line is indented one space more than the last, which puts each option inside the one
    // before, 3000 levels down.
    for (int depth = 0; depth < 3000; ++depth) body += std::string(depth, ' ') + "-> x\n";
    EXPECT_NE(FirstFault(NodeOf(body)).find("options nested too deeply"), std::string::npos);
}

TEST(DialogueScript, MissingScriptsStopTheScreen) {
    const DialogueSetup setup{"Test", {"Dialogue/NoSuchScreen"}, {}};
    EXPECT_THROW(LoadDialogueScripts(RERAD_TEST_DATA "/dialogue", setup), ContentError);
}

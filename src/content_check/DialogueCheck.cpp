/*
 * Loads the scripts of each screen into one DialogueScript, lists the scenes that screen must
 * have, and walks those scenes to see which operations they call and which comes last. Load
 * reports reading and script faults, and a screen with an unreadable file goes no further. NeedsOf
 * turns the floors' stories, the named battles, the tutorial topics and some fixed keys into
 * needs, and CheckNeed tests each one against the ways that Ways finds. The field's needs depend
 * on story names that the map check has already collected.
 */
#include "content_check/DialogueCheck.h"

#include <algorithm>

#include "content/GameSettings.h"
#include "content/ScreenDialogues.h"
#include "platform/Resources.h"
#include "platform/dialogue/DialogueScript.h"

namespace content_check {

namespace {

using platform::DialogueScript;
using platform::DialogueSetup;
using platform::DialogueStep;

// Talk rows whose flag the game reads: the 死神's omen and the door of 聖の間.
constexpr int kFlagStories[] = {10, 16};

// The base camp's story keys; a tutorial topic must not be one of them, or replaying the
// tutorial would replay the story.
constexpr const char* kMenuStories[] = {"紹介", "献上", "死神"};

// Past this many ways through one scene the check stops looking (options in a row multiply).
constexpr int kMostWays = 4096;

// One way through a scene: the operations it calls, in order.
using Way = std::vector<std::string>;

// Every way through the node `title`, following options and jumps; a jump back to a node the
// way has already passed is a circle and ends that way without an end of its own.
class Ways {
public:
    explicit Ways(const DialogueScript& script) : script(script) {}

    // The title must be a node of the script, since at() throws otherwise; CheckNeed looks it up
    // first. The title starts out as passed, so a jump back to it counts as a circle.
    std::vector<Way> Of(const std::string& title) {
        ways.clear();
        Walk({{&script.nodes.at(title).body, 0}}, {}, {title});
        return ways;
    }

private:
    using Frame = std::pair<const std::vector<DialogueStep>*, std::size_t>;

    // Follows one way with an explicit stack of step lists and positions, the innermost option
    // body on top. All three arguments are copies, so sibling branches cannot see each other's
    // operations or passed titles. A way is recorded only when its stack runs empty.
    void Walk(std::vector<Frame> stack, Way way, std::set<std::string> passed) {
        while (!stack.empty()) {
            if (static_cast<int>(ways.size()) >= kMostWays) return;
            auto& [steps, next] = stack.back();
            if (next >= steps->size()) {
                stack.pop_back();
                continue;
            }
            // The position moves on before the step is handled, so a branch copied from this stack
            // resumes after the options instead of meeting them again. The step itself lives in
            // the script and stays valid when the stack is replaced.
            const DialogueStep& step = (*steps)[next++];
            switch (step.kind) {
                case DialogueStep::Kind::Operation: way.push_back(step.text); break;
                case DialogueStep::Kind::Options:
                    // Each option goes on top of a copy of the stack, so when its body runs out
                    // the steps after the options follow. Three options followed by two more give
                    // 3 x 2 = 6 ways.
                    for (const auto& option : step.options) {
                        auto branch = stack;
                        branch.push_back({&option.body, 0});
                        Walk(std::move(branch), way, passed);
                    }
                    // The branches have recorded their own ways; going on here would add one that
                    // chose no option.
                    return;
                case DialogueStep::Kind::Jump: {
                    auto target = script.nodes.find(step.text);
                    // An unknown target or a circle drops the way unrecorded. A scene in which
                    // every way circles therefore yields no ways, and CheckNeed has nothing to
                    // test in it.
                    if (target == script.nodes.end() || !passed.insert(step.text).second) return;
                    // A jump does not come back: the whole stack is replaced, so steps left after
                    // it, in this body or an outer one, are not walked.
                    stack = {{&target->second.body, 0}};
                    break;
                }
                case DialogueStep::Kind::Stop: stack.clear(); break;
                default: break;
            }
        }
        ways.push_back(std::move(way));
    }

    const DialogueScript& script;
    std::vector<Way> ways;
};

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : " or ") + name;
    return text;
}

}  // namespace

DialogueCheck::DialogueCheck(const platform::Resources& resources, const TableSummary& tables, FieldMessages field,
                             ProblemList& problems)
    : resources(resources), tables(tables), field(std::move(field)), problems(problems) {}

void DialogueCheck::Run() {
    for (const DialogueSetup* setup : content::AllDialogues()) {
        DialogueScript script;
        if (!Load(*setup, script)) continue;
        // Needs are tested only on a screen whose files all read; otherwise a scene lost with its
        // file would also be reported as missing.
        for (const Need& need : NeedsOf(*setup)) CheckNeed(*setup, script, need);
    }
    for (const auto& topic : TutorialTopics())
        for (const char* story : kMenuStories)
            if (topic == story)
                problems.Add(resources.TextFile(content::ContentSettings::kPath).string(), 0,
                             "tutorialTopics: \"" + topic + "\" is a story key of the base camp; give the tutorial its own name");
}

// Parses all files of the screen into the one script and returns false if any of them failed. A
// failing file does not stop the loop, so one run reports the faults of the others too.
bool DialogueCheck::Load(const DialogueSetup& setup, DialogueScript& script) {
    std::vector<std::filesystem::path> files;
    try {
        files = platform::DialogueScriptFiles(resources.Root().string(), setup);
    } catch (const platform::ContentError& error) {
        problems.Add(resources.Root().string() + "/" + setup.scripts.front(), 0, error.what());
        return false;
    }
    bool whole = true;
    for (const auto& file : files) {
        try {
            platform::ParseDialogueScript(platform::ReadDialogueScript(file), file.string(), script);
        } catch (const platform::DialogueScriptError& error) {
            const auto& fault = error.fault;
            problems.Add(fault.file, fault.line, "column " + std::to_string(fault.column) + ": " + fault.reason);
            whole = false;
        } catch (const platform::ContentError& error) {
            // The reader's message names the file already.
            std::string reason = error.what();
            if (const std::string named = file.string() + ": "; reason.starts_with(named)) reason.erase(0, named.size());
            problems.Add(file.string(), 0, reason);
            whole = false;
        }
    }
    // These checks look at the script as a whole, so they wait until the last file is parsed.
    // Their faults are reported but do not make Load return false.
    for (const auto& fault : platform::CheckDialogueScript(script, setup))
        problems.Add(fault.file, fault.line, "column " + std::to_string(fault.column) + ": " + fault.reason);
    for (const auto& [title, node] : script.nodes) CheckGifts(node.file, node.body);
    // A file that did not read leaves its scenes out; they are not reported missing as well.
    return whole;
}

// The game gives nothing for a number outside the action card table; here it is named.
void DialogueCheck::CheckGifts(const std::string& file, const std::vector<DialogueStep>& steps) {
    for (const auto& step : steps) {
        // Gifts inside options are reached by recursion, to any depth of nesting.
        for (const auto& option : step.options) CheckGifts(file, option.body);
        if (step.kind == DialogueStep::Kind::Operation && step.text == "GetActionCard" &&
            (step.integer < 0 || step.integer >= tables.actionCards))
            problems.Add(file, step.line, "column " + std::to_string(step.column) + ": GetActionCard " + std::to_string(step.integer) +
                                              ": action card " + std::to_string(step.integer) + " does not exist");
    }
}

std::vector<DialogueCheck::Need> DialogueCheck::NeedsOf(const DialogueSetup& setup) const {
    std::vector<Need> needs;
    // The setup is recognised by its address, so it must be the very object that content hands
    // out; a copy would match no branch and get no needs.
    if (&setup == &content::FieldDialogue()) {
        std::vector<std::string> battles{"EventBattle"};
        for (const auto& battle : content::NamedBattles()) battles.push_back(battle.operation);
        for (const auto& boss : field.bossStories) needs.push_back({boss, battles, {"RecordFlag"}});
        for (const auto& event : field.eventStories) {
            Need need{event, {"FieldEventOff", "Warp", "QuickReturn", "GetActionCard"}, {}};
            // A talk table too short to hold row 10 or 16 skips that row. Otherwise an event whose
            // name matches the row must also call RecordFlag on every way.
            for (int id : kFlagStories)
                if (id < static_cast<int>(tables.talkNames.size()) && tables.talkNames[static_cast<std::size_t>(id)] == event)
                    need.calls.push_back("RecordFlag");
            needs.push_back(need);
        }
        needs.push_back({"暴力反対", {"GetCapture"}, {"RecordFlag", "SetEventkey_shoukai"}});
        for (const auto& battle : content::NamedBattles()) {
            // The last battle's key is played on the story screen, after the capture.
            if (std::string(battle.operation) == "LastBattle") continue;
            needs.push_back({battle.eventKey, {"ShowMapName", "FieldEventOff"}, {"ResetEventKey"}});
        }
    } else if (&setup == &content::MenuDialogue()) {
        for (const char* key : kMenuStories) needs.push_back({key, {"ButtonsOn"}, {"ResetTalkEvent"}});
        for (const auto& topic : TutorialTopics()) needs.push_back({topic, {"ButtonsOn"}, {}});
    } else if (&setup == &content::EventDialogue()) {
        needs.push_back({"目覚め", {"FirstMap"}, {"ResetEventKey"}});
        needs.push_back({"エンディング", {"FadeOutBackground"}, {"ResetEventKey"}});
        needs.push_back({"エピローグ", {"EndingScene"}, {}});
    }
    return needs;
}

// Reports at most one problem for each need, returning at the first way that fails, so a scene
// with many branches does not repeat the same message.
void DialogueCheck::CheckNeed(const DialogueSetup& setup, const DialogueScript& script, const Need& need) {
    auto node = script.nodes.find(need.message);
    if (node == script.nodes.end()) {
        problems.Add(resources.Root().string() + "/" + setup.scripts.front(), 0,
                     "no scene for the message \"" + need.message + "\" on the screen " + setup.screen);
        return;
    }
    auto add = [&](const std::string& message) {
        problems.Add(node->second.file, node->second.line, "scene \"" + need.message + "\" " + message);
    };
    for (const Way& way : Ways(script).Of(need.message)) {
        // Only the last operation counts, and other steps may follow it. With FieldEventOff and
        // Warp allowed, a way of ShowMapName, Warp passes, while Warp, ShowMapName fails. A way
        // with no operations fails too, and its message has no "not ..." part.
        if (!need.endsWith.empty() &&
            (way.empty() || std::find(need.endsWith.begin(), need.endsWith.end(), way.back()) == need.endsWith.end())) {
            add("must end with " + Joined(need.endsWith) + (way.empty() ? "" : ", not " + way.back()));
            return;
        }
        for (const auto& call : need.calls)
            if (std::find(way.begin(), way.end(), call) == way.end()) {
                add("must call " + call);
                return;
            }
    }
}

// Reads the settings anew on each call. Missing or faulty settings give an empty list, so no topic
// is checked or required.
std::vector<std::string> DialogueCheck::TutorialTopics() const {
    const std::optional<std::string> text = resources.LoadText(content::ContentSettings::kPath);
    if (!text) return {};
    try {
        return content::ContentSettings::FromText(*text, content::ContentSettings::kPath).tutorialTopics;
    } catch (const platform::ContentError&) {
        return {};  // the settings check reports it
    }
}

}  // namespace content_check

/*
 * Plays a text script against the engine as a finger would. Run splits the text into lines and
 * words, Step looks the first word up in the table of steps and checks the argument count, and the
 * handler found there drives the engine or compares what it holds. Handlers share a StepRun, whose
 * checks write the reason of a failure; Run puts the script name and line number before it and
 * stops at that line. Gestures are sent to the input and followed by engine frames, so the effects
 * of one step have had frames to run before the next begins.
 */
#include "platform/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FileStore.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace platform {

namespace {

// The frame length of every gesture and timed step here. FrameCount's limit counts 60 frames to a
// second and has to change along with it.
constexpr float kFrame = 1.0f / 60;

// Words of a line; "double quoted" words may hold spaces, and \n inside them is a line break.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // A '#' starts a comment only where a word would begin: `tap a#b` keeps "a#b" whole, and a
        // text that starts with '#' has to be quoted.
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                // The only escape there is. A backslash before any other character is kept as it
                // stands, so a quoted word cannot contain a double quote.
                if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
                    word += '\n';
                    ++i;
                } else {
                    word += line[i];
                }
            }
            // Steps over the closing quote. When the quote was never closed this leaves i one past
            // the end, which the loop's "less than" test still ends on. The word is added even
            // when empty, so "" is an argument.
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        words.push_back(word);
    }
    return words;
}

// Accepts a text only when all of it is a number, so "3s" fails. from_chars also reads "inf" and
// "nan", which is why finiteness is tested, and negative values are refused for all callers alike.
bool ParseNumber(const std::string& text, double& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(value) && value >= 0;
}

// Reports show what the game holds even where a text is not UTF-8, instead of throwing.
std::string ReportText(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json ColorJson(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Keys whose component is missing are written as null, so readers find the same keys on every
// node; only "value" is left out when there is no slider. A node with both a text and an image
// reports the text's colour.
nlohmann::ordered_json NodeJson(Node& node) {
    nlohmann::ordered_json j;
    j["path"] = node.Path();
    j["name"] = node.name;
    auto* text = node.GetComponent<Text>();
    auto* image = node.GetComponent<Image>();
    auto* button = node.GetComponent<Button>();
    j["text"] = text ? nlohmann::ordered_json(text->text) : nullptr;
    j["sprite"] = image ? nlohmann::ordered_json(image->sprite) : nullptr;
    j["interactable"] = button ? nlohmann::ordered_json(button->interactable) : nullptr;
    j["colour"] = text ? ColorJson(text->color) : image ? ColorJson(image->color) : nullptr;
    if (auto* slider = node.GetComponent<Slider>()) j["value"] = slider->value;
    const Vec2 p = node.WorldPosition();
    j["position"] = {p.x, p.y};
    return j;
}

// Lists a node before its children and stops at an inactive or destroyed one, which drops
// everything below it. Only flags from the starting node downwards are looked at, not those of its
// ancestors.
void CollectActive(Node& node, std::vector<nlohmann::ordered_json>& out) {
    if (!node.activeSelf() || node.IsDestroyed()) return;
    out.push_back(NodeJson(node));
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectActive(*node.Child(i), out);
}

// Depth first, so of several nodes showing the same text the earliest in tree order wins. The
// whole text has to match, not a part of it.
Node* FindTextIn(Node& node, const std::string& wanted) {
    if (!node.activeSelf() || node.IsDestroyed()) return nullptr;
    if (auto* t = node.GetComponent<Text>(); t && t->text == wanted) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (Node* found = FindTextIn(*node.Child(i), wanted)) return found;
    return nullptr;
}

}  // namespace

std::vector<nlohmann::ordered_json> ScriptRunner::Dump(Node& root) {
    std::vector<nlohmann::ordered_json> out;
    CollectActive(root, out);
    return out;
}

// The screen is searched completely, both ways, before the persistent root, so a screen node wins
// over a persistent one that answers to the same name.
Node* ScriptRunner::FindNode(const std::string& name) const {
    for (Node* root : {&engine.ScreenRoot(), &engine.PersistentRoot()}) {
        if (Node* n = root->Find(name)) return n;
        // "repositoryArea/tile3": a path may also start at the first node of its first name.
        const auto slash = name.find('/');
        if (slash == std::string::npos) continue;
        if (Node* start = root->Find(name.substr(0, slash)))
            if (Node* n = start->Find(name.substr(slash + 1))) return n;
    }
    return nullptr;
}

Node* ScriptRunner::FindNodeWithText(const std::string& text) const {
    if (Node* n = FindTextIn(engine.ScreenRoot(), text)) return n;
    return FindTextIn(engine.PersistentRoot(), text);
}

// Gives the reason a tap would fail, or an empty string when it would not. It tests the same point
// that Tap presses, and the order matters: a hidden node is reported as hidden, not as covered by
// whatever lies in its place.
std::string ScriptRunner::WhyUntappable(Node& node, const std::string& name) const {
    if (!node.ActiveInHierarchy()) return name + " is hidden";
    Node* hit = engine.input().HitTest(node.WorldPosition());
    if (!hit) return name + " takes no tap";
    // A node counts as its own ancestor here, so a hit on the very node that was asked about
    // passes the test below.
    auto isAncestor = [](const Node* ancestor, const Node* n) {
        for (; n; n = n->parent())
            if (n == ancestor) return true;
        return false;
    };
    // A label's tap reaches the button it sits on, a button's tap may land on its own picture.
    if (!isAncestor(&node, hit) && !isAncestor(hit, &node)) return name + " is covered by " + hit->Path();
    // Starts from the node that was hit, not the one named, and lets the nearest button decide.
    // With no button on the way up nothing is wrong yet; whether something took the tap is known
    // only afterwards, through Handled.
    for (Node* n = hit; n; n = n->parent())
        if (auto* button = n->GetComponent<Button>()) {
            if (!button->interactable) return name + " is not interactable";
            break;
        }
    return {};
}

// Prefers the centre and searches the grid only when the centre will not do. The grid is stricter:
// the hit has to be the node itself or something below it, while WhyUntappable also accepts a hit
// on an ancestor.
std::optional<Vec2> ScriptRunner::ReachablePoint(Node& node) const {
    if (WhyUntappable(node, node.name).empty()) return node.WorldPosition();
    if (!node.ActiveInHierarchy()) return std::nullopt;
    const Vec2 centre = node.WorldPosition();
    const Vec2 half = node.size * (node.WorldScale() / 2);
    constexpr int kSteps = 24;  // a grid of points over the node, finer than any strip left uncovered
    for (int j = kSteps / 2; j > 0; --j)
        for (int i = 1; i < kSteps; ++i) {
            // Columns lie at 1/24 to 23/24 of the width and rows at 23/24, 21/24 down to 1/24 of
            // the height, so no point falls on an edge. For a node 24 high centred on 0 the rows
            // are at y = 11, 9, ... -11. At worst this makes 12 * 23 = 276 hit tests.
            const Vec2 at{centre.x - half.x + 2 * half.x * static_cast<float>(i) / kSteps,
                          centre.y - half.y + 2 * half.y * static_cast<float>(j * 2 - 1) / kSteps};
            for (Node* n = engine.input().HitTest(at); n; n = n->parent())
                if (n == &node) return at;
        }
    return std::nullopt;
}

void ScriptRunner::Tap(Node& node) { TapAt(node.WorldPosition()); }

// Down and up are separated by a frame so that the engine runs once with the finger held, and the
// last frame runs what the release set off.
void ScriptRunner::TapAt(Vec2 at) {
    engine.input().PointerDown(at);
    engine.Frame(kFrame);
    engine.input().PointerUp(at);
    engine.Frame(kFrame);
}

void ScriptRunner::Press(Node& node, double seconds) {
    // The point is taken once. The node may move or go away while time advances, and it is not
    // touched again after the finger is down.
    const Vec2 at = node.WorldPosition();
    engine.input().PointerDown(at);
    engine.Advance(seconds, kFrame);
    engine.input().PointerUp(at);
    engine.Frame(kFrame);
}

// Both ends are read before the finger goes down, so nodes that move during the drag do not bend
// the path. Six moves, a frame each, cover it evenly: from x = 0 to x = 60 they land on 10, 20,
// ... 60, so the finger is already at the target when it is released.
void ScriptRunner::Drag(Node& from, Node& to) {
    const Vec2 a = from.WorldPosition();
    const Vec2 b = to.WorldPosition();
    engine.input().PointerDown(a);
    engine.Frame(kFrame);
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i) {
        engine.input().PointerMove(a + (b - a) * (static_cast<float>(i) / kSteps));
        engine.Frame(kFrame);
    }
    engine.input().PointerUp(b);
    engine.Frame(kFrame);
}

bool ScriptRunner::RunFile(const std::string& path, std::string& error) {
    std::error_code ec;
    // Asked first so that a folder gets its own message rather than the general one about reading.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": a folder, not a script";
        return false;
    }
    auto text = ReadWholeFile(path);
    if (!text) {
        error = path + ": cannot read the script";
        return false;
    }
    return Run(*text, path, error);
}

bool ScriptRunner::Run(const std::string& scriptText, const std::string& scriptName, std::string& error) {
    std::istringstream lines(scriptText);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error is the line an editor
    // shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        // In a file with CRLF line ends the '\r' would stick to the last word, and "wait 1" would
        // fail as a number.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto words = SplitWords(line);
        if (words.empty()) continue;
        std::string reason;
        if (!Step(words, reason)) {
            error = scriptName + ":" + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    return true;
}

namespace {

using Words = std::vector<std::string>;

// What a step's handler works with: the engine, the report stream, and the checks the steps
// share. Each check that fails leaves its reason and answers false.
struct StepRun {
    ScriptRunner& runner;
    Engine& engine;
    std::ostream& out;
    std::string& reason;

    Node* FindNode(const std::string& name) {
        if (Node* n = runner.FindNode(name)) return n;
        // The second search includes hidden nodes and serves only to word the failure; a hidden
        // node is never returned.
        const bool hidden = engine.ScreenRoot().Find(name, true) || engine.PersistentRoot().Find(name, true);
        reason = hidden ? name + " is hidden" : "node not found: " + name;
        return nullptr;
    }
    bool Tappable(Node& n, const std::string& name) {
        reason = runner.WhyUntappable(n, name);
        return reason.empty();
    }
    // For use after the gesture: Tappable rules out what can be seen in advance, and this tells
    // whether anything took the input.
    bool Handled(const std::string& name) {
        if (engine.input().HandledSinceDown()) return true;
        reason = name + " has no handler there";
        return false;
    }
    bool Seconds(const std::string& text, double& seconds) {
        if (ParseNumber(text, seconds) && seconds <= runner.maxStepSeconds) return true;
        reason = "expected seconds from 0 to " + std::to_string(static_cast<long long>(runner.maxStepSeconds)) + ": " + text;
        return false;
    }
    bool FrameCount(const std::string& text, double& count) {
        // At 86400 seconds the limit is 5184000 frames, which fits the int that the `frames` step
        // counts with. The test against floor refuses 2.5.
        const double most = runner.maxStepSeconds * 60;
        if (ParseNumber(text, count) && count <= most && count == std::floor(count)) return true;
        reason = "expected a whole count of frames from 0 to " + std::to_string(static_cast<long long>(most)) + ": " + text;
        return false;
    }
    // Taps a node or a text's node where a finger would, and checks that something took it.
    bool TapReachable(Node& n, const std::string& name) {
        if (!Tappable(n, name)) return false;
        runner.Tap(n);
        return Handled(name);
    }
};

// Handlers index their arguments without checking, because Step has already made sure that the
// required ones are there.
bool Wait(StepRun& run, const Words& a) {
    double seconds = 0;
    if (!run.Seconds(a[0], seconds)) return false;
    run.engine.Advance(seconds, kFrame);
    return true;
}

bool Frames(StepRun& run, const Words& a) {
    double count = 0;
    if (!run.FrameCount(a[0], count)) return false;
    for (int i = 0; i < static_cast<int>(count); ++i) run.engine.Frame(kFrame);
    return true;
}

bool TapStep(StepRun& run, const Words& a) {
    Node* n = run.FindNode(a[0]);
    return n && run.TapReachable(*n, a[0]);
}

bool TapText(StepRun& run, const Words& a) {
    Node* n = run.runner.FindNodeWithText(a[0]);
    if (!n) {
        run.reason = "no active node shows the text: " + a[0];
        return false;
    }
    return run.TapReachable(*n, a[0]);
}

bool PressStep(StepRun& run, const Words& a) {
    double seconds = 0;
    // The time is checked before any input is sent, so a bad number leaves the engine as it was.
    if (!run.Seconds(a[1], seconds)) return false;
    Node* n = run.FindNode(a[0]);
    if (!n || !run.Tappable(*n, a[0])) return false;
    run.runner.Press(*n, seconds);
    return run.Handled(a[0]);
}

bool DragStep(StepRun& run, const Words& a) {
    Node* from = run.FindNode(a[0]);
    // The second node is looked up only when the first was found, so the reason stays about the
    // first one missing. Unlike a tap, a drag does not check that either end can be reached or
    // that anything handled it.
    Node* to = from ? run.FindNode(a[1]) : nullptr;
    if (!to) return false;
    run.runner.Drag(*from, *to);
    return true;
}

bool DumpStep(StepRun& run, const Words& a) {
    // Without an argument only the screen's tree is listed; persistent nodes have to be named.
    Node* root = a.empty() ? &run.engine.ScreenRoot() : run.FindNode(a[0]);
    if (!root) return false;
    for (auto& j : ScriptRunner::Dump(*root)) run.out << ReportText(j) << "\n";
    return true;
}

bool StateStep(StepRun& run, const Words&) {
    run.out << ReportText(run.engine.automation().State()) << "\n";
    return true;
}

bool ScreenStep(StepRun& run, const Words&) {
    run.out << run.engine.CurrentScreen() << "\n";
    return true;
}

bool ExpectScreen(StepRun& run, const Words& a) {
    if (run.engine.CurrentScreen() == a[0]) return true;
    run.reason = "expected screen " + a[0] + ", but it is " + run.engine.CurrentScreen();
    return false;
}

bool ExpectText(StepRun& run, const Words& a) {
    Node* n = run.FindNode(a[0]);
    if (!n) return false;
    auto* t = n->GetComponent<Text>();
    if (t && t->text == a[1]) return true;
    run.reason = "expected " + a[0] + " to show \"" + a[1] + "\", but it shows \"" + (t ? t->text : "(no text)") + "\"";
    return false;
}

// The value of `state` at a dotted path ("Field.position.y", list items by number); nullptr
// when it has none, with `walked` the path up to the first part that is not there.
const nlohmann::ordered_json* StateAt(const nlohmann::ordered_json& state, const std::string& path, std::string& walked) {
    const nlohmann::ordered_json* at = &state;
    // Each round takes one part. "Field.position.y" is cut at 5 and 14, then at its end, 16; start
    // becomes 17 and the loop stops. Since start may equal the size, a trailing dot asks for an
    // empty last key, which is then reported like any other missing part.
    for (std::size_t start = 0; at && start <= path.size();) {
        const std::size_t dot = std::min(path.find('.', start), path.size());
        const std::string key = path.substr(start, dot - start);
        walked += (walked.empty() ? "" : ".") + key;
        // Objects are asked by key and lists by index from 0. The index is compared with the size
        // while still a double, so a number too large for size_t is refused before the cast.
        if (at->is_object() && at->contains(key))
            at = &(*at)[key];
        else if (double index = 0; at->is_array() && ParseNumber(key, index) && index >= 0 && index < static_cast<double>(at->size()))
            at = &(*at)[static_cast<std::size_t>(index)];
        else
            at = nullptr;
        start = dot + 1;
    }
    return at;
}

// Compared with the value's JSON text, texts without their quotes.
bool ExpectState(StepRun& run, const Words& a) {
    // Held in a local for the whole check, because StateAt returns a pointer into it.
    const auto state = run.engine.automation().State();
    std::string walked;
    const nlohmann::ordered_json* at = StateAt(state, a[0], walked);
    if (!at) {
        run.reason = "state has no " + walked;
        return false;
    }
    // The comparison is by text, not by value: an integer prints as 3 but a floating-point three
    // as 3.0, and the script has to write it the same way.
    const std::string actual = at->is_string() ? at->get<std::string>() : ReportText(*at);
    if (actual == a[1]) return true;
    run.reason = "expected state " + a[0] + " to be " + a[1] + ", but it is " + actual;
    return false;
}

bool CallStep(StepRun& run, const Words& a) {
    auto& automation = run.engine.automation();
    if (!automation.Call(a[0])) {
        run.reason = "no such operation: " + a[0];
        const auto matches = automation.CloseMatches(a[0]);
        // Names at most eight matches, with the bracket opened by the first: "no such operation: X
        // (did you mean A, B)".
        for (std::size_t i = 0; i < matches.size() && i < 8; ++i) run.reason += (i ? ", " : " (did you mean ") + matches[i];
        if (!matches.empty()) run.reason += ")";
        return false;
    }
    // Runs one frame, so what the operation changed has been through the engine before the next
    // step looks.
    run.engine.Frame(kFrame);
    return true;
}

bool ScreenshotStep(StepRun& run, const Words& a) {
    run.engine.Frame(kFrame);  // draw the current state first
    return run.engine.backend().Screenshot(a[0], run.reason);
}

// What words past a step's arguments are.
enum class Rest {
    Refused,  // a usage error
    Joined,   // part of the last argument, with single spaces: texts need no quotes
    Ignored,  // read past, as `state` and `screen` always have
};

// One row of the language. Step uses the name, the two counts and the rest rule to accept a line;
// the usage and help texts are built from the same row, so the two counts have to agree with the
// arguments text.
struct ScriptStep {
    const char* name;
    const char* arguments;  // as a usage line writes them
    std::size_t required;   // arguments that must be there
    std::size_t optional;   // arguments that may follow them
    Rest rest;
    const char* does;
    bool (*run)(StepRun&, const Words&);
};

// The script language: the README's table of steps is this table, and --help-script prints it.
const ScriptStep kSteps[] = {
    {"wait", "SECONDS", 1, 0, Rest::Refused, "advance SECONDS of game time (0 to 86400)", Wait},
    {"frames", "COUNT", 1, 0, Rest::Refused, "advance COUNT frames of 1/60 s (a whole number up to a day's worth)", Frames},
    {"tap", "NODE", 1, 0, Rest::Refused,
     "tap a node; fails when a finger would not reach it: `NODE is covered by OTHER`, `is hidden`, "
     "`is not interactable`, `has no handler there`",
     TapStep},
    {"tap-text", "TEXT", 1, 0, Rest::Joined, "tap where a text is drawn (the tap reaches the button there); fails as `tap` does",
     TapText},
    {"press", "NODE SECONDS", 2, 0, Rest::Refused, "hold a node for SECONDS", PressStep},
    {"drag", "NODE NODE", 2, 0, Rest::Refused, "drag one node onto another", DragStep},
    {"dump", "[NODE]", 0, 1, Rest::Refused,
     "one JSON line per active node below NODE or the screen (path, name, text, sprite, interactable, colour, position)",
     DumpStep},
    {"state", "", 0, 0, Rest::Ignored, "print the run state and the profile as JSON", StateStep},
    {"screen", "", 0, 0, Rest::Ignored, "print the name of the screen", ScreenStep},
    {"expect-screen", "NAME", 1, 0, Rest::Refused, "check the screen's name", ExpectScreen},
    {"expect-text", "NODE TEXT", 2, 0, Rest::Joined, "check the text a node shows", ExpectText},
    {"expect-state", "PATH VALUE", 2, 0, Rest::Joined,
     "check one value of `state` by a dotted path (`Field.position.y 3`, list items by number, texts without quotes)",
     ExpectState},
    {"call", "SERVICE.OPERATION", 1, 0, Rest::Refused,
     "run a public operation of a long-lived service, e.g. `call PlayerData.NewGameData`; an unknown name fails "
     "and names the close matches",
     CallStep},
    {"screenshot", "FILE", 1, 0, Rest::Refused, "write a PNG of the canvas (window backend only)", ScreenshotStep},
};

std::string Usage(const ScriptStep& step) {
    return *step.arguments ? std::string(step.name) + " " + step.arguments : std::string(step.name);
}

}  // namespace

std::string ScriptRunner::StepTable() {
    std::string table = "| step | does |\n|---|---|\n";
    // Each row is a Markdown table line, so a '|' in a step's arguments or description would split
    // its cell.
    for (const ScriptStep& step : kSteps) table += "| `" + Usage(step) + "` | " + step.does + " |\n";
    return table;
}

bool ScriptRunner::Step(const std::vector<std::string>& words, std::string& reason) {
    // Needs at least one word; Run skips lines that have none.
    const auto* step = std::find_if(std::begin(kSteps), std::end(kSteps), [&](const auto& s) { return words[0] == s.name; });
    if (step == std::end(kSteps)) {
        reason = "unknown step: " + words[0];
        return false;
    }
    Words arguments(words.begin() + 1, words.end());
    const bool tooMany = arguments.size() > step->required + step->optional;
    // Too few words fail for every step, while too many fail only where the row refuses them. For
    // an Ignored step the extras are passed on and its handler does not read them.
    if (arguments.size() < step->required || (tooMany && step->rest == Rest::Refused)) {
        reason = "usage: " + Usage(*step);
        return false;
    }
    if (tooMany && step->rest == Rest::Joined) {
        // Folds the extra words into the last required argument: `expect-text title Game over now`
        // has 4 arguments and 2 required, so the second becomes "Game over now". Runs of spaces
        // shrink to one unless quoted. A Joined row needs at least one required argument, or this
        // index would wrap below zero.
        const std::size_t last = step->required - 1;
        for (std::size_t i = last + 1; i < arguments.size(); ++i) arguments[last] += " " + arguments[i];
        arguments.resize(last + 1);
    }
    StepRun run{*this, engine, out, reason};
    return step->run(run, arguments);
}

}  // namespace platform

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

constexpr float kFrame = 1.0f / 60;

// Words of a line; "double quoted" words may hold spaces, and \n inside them is a line break.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
                    word += '\n';
                    ++i;
                } else {
                    word += line[i];
                }
            }
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        words.push_back(word);
    }
    return words;
}

bool ParseNumber(const std::string& text, double& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(value) && value >= 0;
}

// Reports show what the game holds even where a text is not UTF-8, instead of throwing.
std::string ReportText(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json ColorJson(const Color& c) { return {c.r, c.g, c.b, c.a}; }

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

void CollectActive(Node& node, std::vector<nlohmann::ordered_json>& out) {
    if (!node.activeSelf() || node.IsDestroyed()) return;
    out.push_back(NodeJson(node));
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectActive(*node.Child(i), out);
}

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

std::string ScriptRunner::WhyUntappable(Node& node, const std::string& name) const {
    if (!node.ActiveInHierarchy()) return name + " is hidden";
    Node* hit = engine.input().HitTest(node.WorldPosition());
    if (!hit) return name + " takes no tap";
    auto isAncestor = [](const Node* ancestor, const Node* n) {
        for (; n; n = n->parent())
            if (n == ancestor) return true;
        return false;
    };
    // A label's tap reaches the button it sits on, a button's tap may land on its own picture.
    if (!isAncestor(&node, hit) && !isAncestor(hit, &node)) return name + " is covered by " + hit->Path();
    for (Node* n = hit; n; n = n->parent())
        if (auto* button = n->GetComponent<Button>()) {
            if (!button->interactable) return name + " is not interactable";
            break;
        }
    return {};
}

std::optional<Vec2> ScriptRunner::ReachablePoint(Node& node) const {
    if (WhyUntappable(node, node.name).empty()) return node.WorldPosition();
    if (!node.ActiveInHierarchy()) return std::nullopt;
    const Vec2 centre = node.WorldPosition();
    const Vec2 half = node.size * (node.WorldScale() / 2);
    constexpr int kSteps = 24;  // a grid of points over the node, finer than any strip left uncovered
    for (int j = kSteps / 2; j > 0; --j)
        for (int i = 1; i < kSteps; ++i) {
            const Vec2 at{centre.x - half.x + 2 * half.x * static_cast<float>(i) / kSteps,
                          centre.y - half.y + 2 * half.y * static_cast<float>(j * 2 - 1) / kSteps};
            for (Node* n = engine.input().HitTest(at); n; n = n->parent())
                if (n == &node) return at;
        }
    return std::nullopt;
}

void ScriptRunner::Tap(Node& node) { TapAt(node.WorldPosition()); }

void ScriptRunner::TapAt(Vec2 at) {
    engine.input().PointerDown(at);
    engine.Frame(kFrame);
    engine.input().PointerUp(at);
    engine.Frame(kFrame);
}

void ScriptRunner::Press(Node& node, double seconds) {
    const Vec2 at = node.WorldPosition();
    engine.input().PointerDown(at);
    engine.Advance(seconds, kFrame);
    engine.input().PointerUp(at);
    engine.Frame(kFrame);
}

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
    for (int number = 1; std::getline(lines, line); ++number) {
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

bool ScriptRunner::Step(const std::vector<std::string>& w, std::string& reason) {
    const std::string& step = w[0];
    auto needs = [&](std::size_t count, const char* usage) {
        if (w.size() == count + 1) return true;
        reason = std::string("usage: ") + usage;
        return false;
    };
    auto node = [&](const std::string& name) {
        Node* n = FindNode(name);
        if (n) return n;
        const bool hidden = engine.ScreenRoot().Find(name, true) || engine.PersistentRoot().Find(name, true);
        reason = hidden ? name + " is hidden" : "node not found: " + name;
        return n;
    };
    auto tappable = [&](Node& n, const std::string& name) {
        reason = WhyUntappable(n, name);
        return reason.empty();
    };
    auto handled = [&](const std::string& name) {
        if (engine.input().HandledSinceDown()) return true;
        reason = name + " has no handler there";
        return false;
    };
    double number = 0;
    auto numberArg = [&](const std::string& text) {
        if (ParseNumber(text, number) && number <= maxStepSeconds) return true;
        reason = "expected seconds from 0 to " + std::to_string(static_cast<long long>(maxStepSeconds)) + ": " + text;
        return false;
    };
    auto countArg = [&](const std::string& text) {
        if (ParseNumber(text, number) && number <= maxStepSeconds * 60 && number == std::floor(number)) return true;
        reason = "expected a whole count of frames from 0 to " +
                 std::to_string(static_cast<long long>(maxStepSeconds * 60)) + ": " + text;
        return false;
    };

    if (step == "wait") {
        if (!needs(1, "wait SECONDS") || !numberArg(w[1])) return false;
        engine.Advance(number, kFrame);
    } else if (step == "frames") {
        if (!needs(1, "frames COUNT") || !countArg(w[1])) return false;
        for (int i = 0; i < static_cast<int>(number); ++i) engine.Frame(kFrame);
    } else if (step == "tap") {
        if (!needs(1, "tap NODE")) return false;
        Node* n = node(w[1]);
        if (!n || !tappable(*n, w[1])) return false;
        Tap(*n);
        if (!handled(w[1])) return false;
    } else if (step == "tap-text") {
        if (w.size() < 2) return needs(1, "tap-text TEXT");
        std::string text = w[1];
        for (std::size_t i = 2; i < w.size(); ++i) text += " " + w[i];
        Node* n = FindNodeWithText(text);
        if (!n) {
            reason = "no active node shows the text: " + text;
            return false;
        }
        if (!tappable(*n, text)) return false;
        Tap(*n);
        if (!handled(text)) return false;
    } else if (step == "press") {
        if (!needs(2, "press NODE SECONDS") || !numberArg(w[2])) return false;
        Node* n = node(w[1]);
        if (!n || !tappable(*n, w[1])) return false;
        Press(*n, number);
        if (!handled(w[1])) return false;
    } else if (step == "drag") {
        if (!needs(2, "drag NODE NODE")) return false;
        Node* a = node(w[1]);
        Node* b = a ? node(w[2]) : nullptr;
        if (!b) return false;
        Drag(*a, *b);
    } else if (step == "dump") {
        if (w.size() > 2) return needs(1, "dump [NODE]");
        Node* root = w.size() == 2 ? node(w[1]) : &engine.ScreenRoot();
        if (!root) return false;
        for (auto& j : Dump(*root)) out << ReportText(j) << "\n";
    } else if (step == "state") {
        out << ReportText(engine.automation().State()) << "\n";
    } else if (step == "screen") {
        out << engine.CurrentScreen() << "\n";
    } else if (step == "expect-screen") {
        if (!needs(1, "expect-screen NAME")) return false;
        if (engine.CurrentScreen() != w[1]) {
            reason = "expected screen " + w[1] + ", but it is " + engine.CurrentScreen();
            return false;
        }
    } else if (step == "expect-text") {
        if (w.size() < 3) return needs(2, "expect-text NODE TEXT");
        std::string text = w[2];
        for (std::size_t i = 3; i < w.size(); ++i) text += " " + w[i];
        Node* n = node(w[1]);
        if (!n) return false;
        auto* t = n->GetComponent<Text>();
        if (!t || t->text != text) {
            reason = "expected " + w[1] + " to show \"" + text + "\", but it shows \"" + (t ? t->text : "(no text)") + "\"";
            return false;
        }
    } else if (step == "expect-state") {
        // expect-state Field.position.y 3: a dotted path into `state`, list items by number,
        // compared with the value's JSON text (texts without their quotes).
        if (w.size() < 3) return needs(2, "expect-state PATH VALUE");
        std::string expected = w[2];
        for (std::size_t i = 3; i < w.size(); ++i) expected += " " + w[i];
        const auto state = engine.automation().State();
        const nlohmann::ordered_json* at = &state;
        std::string walked;
        for (std::size_t start = 0; at && start <= w[1].size();) {
            const std::size_t dot = std::min(w[1].find('.', start), w[1].size());
            const std::string key = w[1].substr(start, dot - start);
            walked += (walked.empty() ? "" : ".") + key;
            if (at->is_object() && at->contains(key))
                at = &(*at)[key];
            else if (double index = 0; at->is_array() && ParseNumber(key, index) && index >= 0 && index < static_cast<double>(at->size()))
                at = &(*at)[static_cast<std::size_t>(index)];
            else
                at = nullptr;
            start = dot + 1;
        }
        if (!at) {
            reason = "state has no " + walked;
            return false;
        }
        const std::string actual = at->is_string() ? at->get<std::string>() : ReportText(*at);
        if (actual != expected) {
            reason = "expected state " + w[1] + " to be " + expected + ", but it is " + actual;
            return false;
        }
    } else if (step == "call") {
        if (!needs(1, "call SERVICE.OPERATION")) return false;
        if (!engine.automation().Call(w[1])) {
            reason = "no such operation: " + w[1];
            const auto matches = engine.automation().CloseMatches(w[1]);
            for (std::size_t i = 0; i < matches.size() && i < 8; ++i) reason += (i ? ", " : " (did you mean ") + matches[i];
            if (!matches.empty()) reason += ")";
            return false;
        }
        engine.Frame(kFrame);
    } else if (step == "screenshot") {
        if (!needs(1, "screenshot FILE")) return false;
        engine.Frame(kFrame);  // draw the current state first
        if (!engine.backend().Screenshot(w[1], reason)) return false;
    } else {
        reason = "unknown step: " + step;
        return false;
    }
    return true;
}

}  // namespace platform

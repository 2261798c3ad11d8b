#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Vec.h"

namespace platform {

class Engine;
class Node;

// Plays a script of steps against the running game, one step a line ('#' starts a comment);
// the steps are the table of StepTable(). NODE is a path of names from the screen's root ("a/b/c"), a bare name (the first active
// node of that name), or a path that starts at such a node ("repositoryArea/tile3"). Arguments with spaces go in double quotes. The first failing step ends
// the run with "<file>:<line>: <reason>".
class ScriptRunner {
public:
    ScriptRunner(Engine& engine, std::ostream& out) : engine(engine), out(out) {}

    // True when every step passed; otherwise `error` names the line and the reason.
    bool RunFile(const std::string& path, std::string& error);
    bool Run(const std::string& scriptText, const std::string& scriptName, std::string& error);

    // Every step with its arguments and what it does, as a Markdown table (--help-script).
    static std::string StepTable();

    // One JSON object per active node below `root`, in tree order.
    static std::vector<nlohmann::ordered_json> Dump(Node& root);
    // The node a script names, or nullptr.
    Node* FindNode(const std::string& name) const;
    Node* FindNodeWithText(const std::string& text) const;

    // Why a finger at the node's centre would not reach it: hidden, covered by another node,
    // not interactable. Empty when it would.
    std::string WhyUntappable(Node& node, const std::string& name) const;
    // A point of the node that a finger reaches (the centre if it can): a card of a fanned
    // hand is reached on the strip the next card leaves uncovered. None when no point is.
    std::optional<Vec2> ReachablePoint(Node& node) const;

    // The longest wait or press a step may ask for, in seconds of game time (a day: past it
    // a step is a typing error that would hang the run). A fuzzer lowers it to stay fast.
    double maxStepSeconds = 24 * 60 * 60;

    // Finger gestures as a script plays them.
    void Tap(Node& node);
    void TapAt(Vec2 at);
    void Press(Node& node, double seconds);
    void Drag(Node& from, Node& to);

private:
    bool Step(const std::vector<std::string>& words, std::string& reason);

    Engine& engine;
    std::ostream& out;
};

}  // namespace platform

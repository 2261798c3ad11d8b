#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DialogueSpec;

// One step of a scene. Options hold the blocks their choices lead into; every other kind is
// a single action.
struct DialogueStep {
    enum class Kind { Line, Options, Operation, Wait, Jump, Stop };
    Kind kind = Kind::Line;
    int line = 0;    // where it stands in its file, for messages
    int column = 0;

    std::string speaker;  // Line: empty for narration
    std::string text;     // Line: the words; Operation: its name; Jump: the target node

    bool hasArgument = false;  // Operation
    std::string argument;
    int integer = 0;           // an Integer operation's argument, once checked

    float seconds = -1;  // Wait: a fixed time, or below 0 for "until the last operation's sequences end"

    struct Option {
        std::string text;
        int line = 0;
        std::vector<DialogueStep> body;
    };
    std::vector<Option> options;
};

struct DialogueNode {
    std::string title;
    std::string file;
    int line = 0;
    std::vector<DialogueStep> body;
};

// Every node of one screen's scripts, by title (the message that starts it).
struct DialogueScript {
    std::map<std::string, DialogueNode> nodes;
};

// Adds the nodes of one file to `script`. Throws ContentError "file:line:column: reason" for
// a broken line, invalid UTF-8, or a title already used by another node.
void ParseDialogueScript(std::string_view source, const std::string& fileName, DialogueScript& script);

// Every fault of `script` against the operations `spec` allows and against its own nodes: an
// unknown operation, a wrong argument, a jump to a missing node. One "file:line:column: reason"
// each; empty when the script is sound. Integer arguments are stored in their steps.
std::vector<std::string> CheckDialogueScript(DialogueScript& script, const DialogueSpec& spec);

// The script files of a screen, read and checked: each entry of spec.scripts names a file
// ("Dialogue/Menu" -> Dialogue/Menu.yarn) or a folder of .yarn files under `resourcesRoot`.
// Throws ContentError on the first fault.
DialogueScript LoadDialogueScripts(const std::string& resourcesRoot, const DialogueSpec& spec);

}  // namespace platform

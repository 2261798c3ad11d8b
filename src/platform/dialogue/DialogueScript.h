#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ContentError.h"

namespace platform {

struct DialogueSetup;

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

// One fault of a script, where it stands; Text() is "file:line:column: reason".
struct DialogueFault {
    std::string file;
    int line = 0;
    int column = 0;
    std::string reason;

    std::string Text() const;
};

class DialogueScriptError : public ContentError {
public:
    explicit DialogueScriptError(DialogueFault fault) : ContentError(fault.Text()), fault(std::move(fault)) {}
    const DialogueFault fault;
};

// Adds the nodes of one file to `script`. Throws DialogueScriptError for a broken line,
// invalid UTF-8, or a title already used by another node.
void ParseDialogueScript(std::string_view source, const std::string& fileName, DialogueScript& script);

// Every fault of `script` against the operations `setup` allows and against its own nodes: an
// unknown operation, a wrong argument, a jump to a missing node. Empty when the script is
// sound. Integer arguments are stored in their steps.
std::vector<DialogueFault> CheckDialogueScript(DialogueScript& script, const DialogueSetup& setup);

// The script files of a screen, in a fixed order: each entry of setup.scripts names a file
// ("Dialogue/Menu" -> Dialogue/Menu.yarn) or a folder of .yarn files under `resourcesRoot`.
// Throws ContentError when an entry has none.
std::vector<std::filesystem::path> DialogueScriptFiles(const std::string& resourcesRoot, const DialogueSetup& setup);
std::string ReadDialogueScript(const std::filesystem::path& file);

// The script files of a screen, read and checked. Throws ContentError on the first fault.
DialogueScript LoadDialogueScripts(const std::string& resourcesRoot, const DialogueSetup& setup);

}  // namespace platform

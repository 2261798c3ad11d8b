#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Component.h"

namespace platform {

class DialogueBox;
struct DialogueStep;

// How an operation that a scene calls takes its argument: `<<FadeIn>>`, `<<TalkEventStart 紹介>>`,
// `<<NameSet 3>>`.
enum class DialogueArg { None, Text, Integer };

struct DialogueOperation {
    std::string name;
    DialogueArg arg = DialogueArg::None;
};

// What one screen's dialogue is made of: its script files (resource paths such as
// "Dialogue/Field") and the operations its scenes may call. The game keeps one such table per
// screen; the content checker reads the same tables.
struct DialogueSetup {
    std::string screen;
    std::vector<std::string> scripts;
    std::vector<DialogueOperation> operations;
};

// The dialogue of one screen: it loads the screen's scripts, receives named messages and plays
// the scene each one starts in the dialogue box, calling back the operations the screen's
// controllers added. A message that arrives while a scene plays starts when that scene ends.
// Leaving the screen ends the scene; nothing is called on a destroyed screen.
//
// Scenes advance on taps and timers only, never by polling, so an idle box costs no frames.
class DialogueRunner : public Component {
public:
    // Loads and checks the scripts at once; broken scripts throw ContentError.
    DialogueRunner(Engine& engine, DialogueSetup setup);
    ~DialogueRunner() override;

    void AddOperation(const std::string& name, std::function<void()> op);
    void AddOperation(const std::string& name, std::function<void(const std::string&)> op);
    void AddOperation(const std::string& name, std::function<void(int)> op);
    // An operation that starts a sequence and returns it: a `<<wait>>` after it waits for that
    // sequence to end. After any other operation `<<wait>>` passes on at once.
    void AddOperation(const std::string& name, std::function<RunningSequence()> op);

    // Throws DialogueScriptError (file:line of the step) when a scene calls an operation that
    // no controller of the screen has added, or has a `<<wait>>` right after an operation that
    // starts no sequence. The screen calls it once its controllers have added theirs, so that a
    // scene never reaches a call, or a wait, that would do nothing.
    void RequireOperations() const;

    // A message with no scene writes one line to stderr and plays as an empty scene.
    void StartDialogue(const std::string& message);

    // Speaker name to the picture shown beside their lines ("ジュロウ" -> "Chara/keeper"); a
    // speaker not in it speaks without one.
    std::map<std::string, std::string> portraits;
    bool IsDialogueRunning() const;

    // Ends the scene at once, still running every operation left in it, in order (the game's
    // state depends on them); lines and waits are passed over and each choice takes its first
    // option. The skip button does this.
    void Skip();

    // The scene as scripts and tests see it: screen, node, line index, speaker, text, and what
    // it waits for ("tap", "option", "time", "sequence" or "none").
    nlohmann::ordered_json StateJson() const;

    void Start() override;
    void OnDestroy() override;

private:
    using Operation = std::variant<std::function<void()>, std::function<void(const std::string&)>,
                                   std::function<void(int)>, std::function<RunningSequence()>>;

    void Add(const std::string& name, Operation op, DialogueArg takes);
    DialogueBox& Box();
    DialogueBox* LiveBox() const;
    std::string PortraitOf(const std::string& speaker) const;
    void StartNext();
    void Continue();
    void Choose(int index);
    void Call(const DialogueStep& step);
    Sequence WaitForOperation();
    void EndScene();
    void LeaveScene();

    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace platform

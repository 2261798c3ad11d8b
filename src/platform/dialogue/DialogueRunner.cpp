#include "platform/dialogue/DialogueRunner.h"

#include <iostream>
#include <map>
#include <variant>

namespace platform {

// Stand-in until the script runner lands: operations are kept, every scene is empty.
struct DialogueRunner::Impl {
    DialogueSpec spec;
    std::map<std::string, std::variant<std::function<void()>, std::function<void(const std::string&)>,
                                       std::function<void(int)>>>
        operations;
};

DialogueRunner::DialogueRunner(Engine&, DialogueSpec spec) : impl(std::make_unique<Impl>()) {
    impl->spec = std::move(spec);
}
DialogueRunner::~DialogueRunner() = default;

void DialogueRunner::AddOperation(const std::string& name, std::function<void()> op) { impl->operations[name] = std::move(op); }
void DialogueRunner::AddOperation(const std::string& name, std::function<void(const std::string&)> op) {
    impl->operations[name] = std::move(op);
}
void DialogueRunner::AddOperation(const std::string& name, std::function<void(int)> op) { impl->operations[name] = std::move(op); }

void DialogueRunner::StartDialogue(const std::string& message) {
    std::cerr << impl->spec.screen << ": no scene for \"" << message << "\"\n";
}

bool DialogueRunner::IsDialogueRunning() const { return false; }

}  // namespace platform

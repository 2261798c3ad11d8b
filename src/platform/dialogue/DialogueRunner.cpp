#include "platform/dialogue/DialogueRunner.h"

#include <algorithm>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <variant>

#include "platform/Engine.h"
#include "platform/dialogue/DialogueBox.h"
#include "platform/dialogue/DialogueScript.h"

namespace platform {

namespace {

// A skipped scene runs to its end inside one call; a scene whose jumps go round without a
// line to stop at would never end, so skipping gives up after this many.
constexpr int kMostJumpsWhenSkipping = 256;

enum class Waiting { None, Tap, Option, Time, Sequence };

const char* WaitingName(Waiting w) {
    switch (w) {
        case Waiting::Tap: return "tap";
        case Waiting::Option: return "option";
        case Waiting::Time: return "time";
        case Waiting::Sequence: return "sequence";
        default: return "none";
    }
}

}  // namespace

struct DialogueRunner::Impl {
    Engine& engine;
    DialogueSetup setup;
    DialogueScript script;
    std::map<std::string, Operation> operations;

    // Where the scene stands: blocks being read, innermost last, each with its next step.
    struct Frame {
        const std::vector<DialogueStep>* steps;
        std::size_t next;
    };
    std::vector<Frame> stack;
    std::deque<std::string> queue;
    std::string node;
    const DialogueStep* current = nullptr;  // the line or the options on show
    const DialogueStep* lastLine = nullptr;  // stays in the box under the options
    int lineIndex = -1;
    bool running = false;
    bool started = false;  // the screen is built; scenes may call into it
    bool skipping = false;
    Waiting waiting = Waiting::None;
    RunningSequence lastOperation;  // what `<<wait>>` waits for: the sequence the last operation started

    DialogueBox* box = nullptr;
    NodeRef boxLayer;

    Impl(Engine& e, DialogueSetup s) : engine(e), setup(std::move(s)) {}
};

DialogueRunner::DialogueRunner(Engine& engine, DialogueSetup setup) : impl(std::make_unique<Impl>(engine, std::move(setup))) {
    impl->script = LoadDialogueScripts(engine.resources().Root().string(), impl->setup);
    engine.automation().RegisterState("Dialogue", [this] { return StateJson(); });
}

DialogueRunner::~DialogueRunner() = default;

// The scripts were checked against the screen's table, so an implementation that takes
// another argument than the table says would be handed the wrong thing: said at once.
void DialogueRunner::Add(const std::string& name, Operation op, DialogueArg takes) {
    const auto& table = impl->setup.operations;
    auto entry = std::find_if(table.begin(), table.end(), [&](const DialogueOperation& o) { return o.name == name; });
    if (entry == table.end())
        std::cerr << impl->setup.screen << ": the operation " << name << " is not in the screen's dialogue table\n";
    else if (entry->arg != takes)
        std::cerr << impl->setup.screen << ": the operation " << name << " takes another argument than its table says\n";
    impl->operations[name] = std::move(op);
}

namespace {

struct BrokenStep {
    const DialogueStep* step;
    std::string reason;
};

// The first step in `steps` (or the choices in them) that the screen's operations cannot carry
// out: a call of an operation no controller added, or a `<<wait>>` after an operation that
// hands back no sequence, which would wait for nothing.
std::optional<BrokenStep> FirstBrokenStep(const std::vector<DialogueStep>& steps,
                                          const std::function<bool(const std::string&)>& added,
                                          const std::function<bool(const std::string&)>& handsBackSequence,
                                          const std::string& screen) {
    const DialogueStep* previous = nullptr;
    for (const auto& step : steps) {
        if (step.kind == DialogueStep::Kind::Operation && !added(step.text))
            return BrokenStep{&step, "the operation " + step.text + " is not there on the screen " + screen};
        if (step.kind == DialogueStep::Kind::Wait && step.seconds < 0 &&
            !(previous && previous->kind == DialogueStep::Kind::Operation && handsBackSequence(previous->text)))
            return BrokenStep{&step, "wait has nothing to wait for: the step before it is no operation of the screen " +
                                         screen + " that starts a sequence"};
        for (const auto& option : step.options)
            if (auto broken = FirstBrokenStep(option.body, added, handsBackSequence, screen)) return broken;
        previous = &step;
    }
    return std::nullopt;
}

}  // namespace

void DialogueRunner::RequireOperations() const {
    const auto added = [this](const std::string& name) { return impl->operations.count(name) > 0; };
    const auto handsBackSequence = [this](const std::string& name) {
        auto it = impl->operations.find(name);
        return it != impl->operations.end() && std::holds_alternative<std::function<RunningSequence()>>(it->second);
    };
    for (const auto& [title, node] : impl->script.nodes)
        if (auto broken = FirstBrokenStep(node.body, added, handsBackSequence, impl->setup.screen))
            throw DialogueScriptError({node.file, broken->step->line, broken->step->column, broken->reason});
}

void DialogueRunner::AddOperation(const std::string& name, std::function<void()> op) {
    Add(name, std::move(op), DialogueArg::None);
}
void DialogueRunner::AddOperation(const std::string& name, std::function<void(const std::string&)> op) {
    Add(name, std::move(op), DialogueArg::Text);
}
void DialogueRunner::AddOperation(const std::string& name, std::function<void(int)> op) {
    Add(name, std::move(op), DialogueArg::Integer);
}
void DialogueRunner::AddOperation(const std::string& name, std::function<RunningSequence()> op) {
    Add(name, std::move(op), DialogueArg::None);
}

bool DialogueRunner::IsDialogueRunning() const { return impl->running || !impl->queue.empty(); }

void DialogueRunner::StartDialogue(const std::string& message) {
    // Told at once, so that the caller sees no scene running and carries on by itself.
    if (!impl->script.nodes.count(message)) {
        std::cerr << impl->setup.screen << ": no scene for the message \"" << message << "\"\n";
        return;
    }
    impl->queue.push_back(message);
    if (impl->started && !impl->running) StartNext();
}

void DialogueRunner::Start() {
    impl->started = true;
    if (!impl->running && !impl->queue.empty()) StartNext();
}

void DialogueRunner::OnDestroy() {
    engine().automation().UnregisterState("Dialogue");
    LeaveScene();
    if (DialogueBox* box = LiveBox()) {
        box->onAdvance = nullptr;
        box->onChoose = nullptr;
        box->onSkip = nullptr;
        box->node().Destroy();
    }
    impl->box = nullptr;
}

// The box, unless the screen going away has taken it first.
DialogueBox* DialogueRunner::LiveBox() const { return impl->boxLayer ? impl->box : nullptr; }

std::string DialogueRunner::PortraitOf(const std::string& speaker) const {
    const auto found = portraits.find(speaker);
    return found == portraits.end() ? std::string() : found->second;
}

DialogueBox& DialogueRunner::Box() {
    if (!impl->boxLayer) {
        Node* root = &node();
        while (root->parent()) root = root->parent();
        impl->box = &DialogueBox::Create(*root);
        impl->boxLayer = impl->box->node().Ref();
        impl->box->onAdvance = [this] {
            if (impl->waiting == Waiting::Tap) Continue();
        };
        impl->box->onChoose = [this](int index) { Choose(index); };
        impl->box->onSkip = [this] { Skip(); };
    }
    return *impl->box;
}

void DialogueRunner::StartNext() {
    while (!impl->running && !impl->queue.empty()) {
        const std::string message = impl->queue.front();
        impl->queue.pop_front();
        auto it = impl->script.nodes.find(message);  // known when queued
        impl->running = true;
        impl->skipping = false;
        impl->node = message;
        impl->lineIndex = -1;
        impl->stack = {{&it->second.body, 0}};
        Box().Open();
        Continue();
    }
}

void DialogueRunner::EndScene() {
    impl->running = false;
    impl->skipping = false;
    impl->stack.clear();
    impl->current = impl->lastLine = nullptr;
    impl->waiting = Waiting::None;
    impl->node.clear();
    StopAllSequences();
    if (DialogueBox* box = LiveBox()) box->Close();
    StartNext();
}

void DialogueRunner::LeaveScene() {
    impl->queue.clear();
    impl->running = false;
    impl->stack.clear();
    impl->current = impl->lastLine = nullptr;
    impl->waiting = Waiting::None;
    StopAllSequences();
    if (DialogueBox* box = LiveBox()) box->Close();
}

void DialogueRunner::Choose(int index) {
    if (impl->waiting != Waiting::Option || !impl->current) return;
    const auto& options = impl->current->options;
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    impl->stack.push_back({&options[index].body, 0});
    Continue();
}

void DialogueRunner::Skip() {
    if (!impl->running) return;
    impl->skipping = true;
    StopAllSequences();
    if (impl->waiting == Waiting::Option) Choose(0);
    else Continue();
}

// Runs steps until one has to wait: a line or options for the player, a timer, a sequence
// an operation started, or the end. During play at most one jump is taken per call, so a
// scene that jumps round in a circle costs one step a frame, never a hung frame.
void DialogueRunner::Continue() {
    using Kind = DialogueStep::Kind;
    impl->waiting = Waiting::None;
    impl->current = nullptr;
    int jumps = 0;
    while (impl->running) {
        if (impl->stack.empty()) return EndScene();
        auto& top = impl->stack.back();
        if (top.next >= top.steps->size()) {
            impl->stack.pop_back();
            continue;
        }
        const DialogueStep& step = (*top.steps)[top.next++];
        switch (step.kind) {
            case Kind::Line:
                ++impl->lineIndex;
                if (impl->skipping) break;
                impl->current = impl->lastLine = &step;
                impl->waiting = Waiting::Tap;
                Box().ShowLine(step.speaker, step.text, PortraitOf(step.speaker));
                return;
            case Kind::Options:
                if (impl->skipping) {
                    impl->stack.push_back({&step.options.front().body, 0});
                    break;
                }
                {
                    std::vector<std::string> texts;
                    for (auto& option : step.options) texts.push_back(option.text);
                    impl->current = &step;
                    impl->waiting = Waiting::Option;
                    Box().ShowOptions(texts);
                }
                return;
            case Kind::Operation:
                Call(step);
                // An operation that leaves the screen ends the scene with it.
                if (engine().IsLeavingScreen()) return LeaveScene();
                break;
            case Kind::Wait:
                if (impl->skipping) break;
                if (step.seconds >= 0) {
                    impl->waiting = Waiting::Time;
                    Box().HideBox();
                    Invoke([this] { Continue(); }, step.seconds);
                    return;
                }
                if (!impl->lastOperation.Ended()) {
                    impl->waiting = Waiting::Sequence;
                    Box().HideBox();
                    StartSequence(WaitForOperation());
                    return;
                }
                break;
            case Kind::Jump: {
                ++jumps;
                if (impl->skipping && jumps > kMostJumpsWhenSkipping) {
                    std::cerr << impl->setup.screen << ": the scene \"" << impl->node << "\" jumps round without end; skipped to its end\n";
                    return EndScene();
                }
                if (!impl->skipping && jumps > 1) {
                    --top.next;  // take it again next frame
                    impl->waiting = Waiting::Time;
                    Invoke([this] { Continue(); }, 0);
                    return;
                }
                auto it = impl->script.nodes.find(step.text);  // checked when loaded
                impl->node = step.text;
                impl->stack = {{&it->second.body, 0}};
                break;
            }
            case Kind::Stop: impl->stack.clear(); break;
        }
    }
}

Sequence DialogueRunner::WaitForOperation() {
    co_await RunningSequence(impl->lastOperation);
    Continue();
}

void DialogueRunner::Call(const DialogueStep& step) {
    auto it = impl->operations.find(step.text);
    if (it == impl->operations.end()) {
        std::cerr << impl->setup.screen << ": the operation " << step.text << " is not there on this screen\n";
        return;
    }
    // A copy: the operation may add or replace operations while it runs.
    const Operation op = it->second;
    impl->lastOperation = {};
    if (auto* none = std::get_if<std::function<void()>>(&op)) (*none)();
    else if (auto* text = std::get_if<std::function<void(const std::string&)>>(&op)) (*text)(step.argument);
    else if (auto* integer = std::get_if<std::function<void(int)>>(&op)) (*integer)(step.integer);
    else impl->lastOperation = (*std::get_if<std::function<RunningSequence()>>(&op))();
}

nlohmann::ordered_json DialogueRunner::StateJson() const {
    nlohmann::ordered_json state;
    state["screen"] = impl->setup.screen;
    state["running"] = impl->running;
    state["node"] = impl->node;
    state["line"] = impl->lineIndex;
    const DialogueStep* step = impl->current;
    const DialogueStep* line = impl->waiting == Waiting::Tap || impl->waiting == Waiting::Option ? impl->lastLine : nullptr;
    state["speaker"] = line ? line->speaker : "";
    state["text"] = line ? line->text : "";
    nlohmann::ordered_json options = nlohmann::ordered_json::array();
    if (step && step->kind == DialogueStep::Kind::Options)
        for (auto& option : step->options) options.push_back(option.text);
    state["options"] = options;
    state["waitsFor"] = WaitingName(impl->waiting);
    state["queued"] = impl->queue;
    return state;
}

}  // namespace platform

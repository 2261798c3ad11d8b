#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Node.h"

namespace platform {

Component::~Component() {
    if (!owner) return;
    if (enabled) owner->engine().ComponentHidden(*this, true);  // a node dropped without its destroy pass
    owner->engine().scheduler().CancelOwner(*this);
}

Engine& Component::engine() const { return owner->engine(); }

RunningSequence Component::StartSequence(Sequence sequence) {
    // A hidden component cannot run sequences, as they would die at once anyway.
    if (!owner->ActiveInHierarchy()) return {};
    return engine().scheduler().Start(*this, std::move(sequence));
}

void Component::Invoke(std::function<void()> op, float seconds) {
    if (!owner->ActiveInHierarchy()) return;
    engine().scheduler().Invoke(*this, std::move(op), seconds);
}

void Component::StopAllSequences() { engine().scheduler().CancelOwner(*this); }

bool Component::HasRunningSequences() const { return engine().scheduler().HasOwner(*this); }

void Component::RegisterOperation(const std::string& name, std::function<void()> op) {
    owner->RegisterOperation(name, std::move(op));
}

}  // namespace platform

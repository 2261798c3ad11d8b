#include "content/OptionDatabase.h"

#include "platform/SingleInstance.h"

namespace content {

OptionDatabase* OptionDatabase::instance = nullptr;

// A holder dropped without OnDestroy (tests, a failed start-up) must not leave a dangling instance.
OptionDatabase::~OptionDatabase() { platform::ReleaseSingleInstance(instance, *this); }

void OptionDatabase::Awake() { platform::ClaimSingleInstance(instance, *this); }

void OptionDatabase::OnDestroy() { platform::ReleaseSingleInstance(instance, *this); }

const Option* OptionDatabase::Find(int optionId) {
    if (!instance || optionId < 0 || static_cast<std::size_t>(optionId) >= instance->options.size()) return nullptr;
    return &instance->options[static_cast<std::size_t>(optionId)];
}

}  // namespace content

#include "content/ActionCardDatabase.h"

#include "platform/SingleInstance.h"

namespace content {

ActionCardDatabase* ActionCardDatabase::instance = nullptr;

// A holder dropped without OnDestroy (tests, a failed start-up) must not leave a dangling instance.
ActionCardDatabase::~ActionCardDatabase() { platform::ReleaseSingleInstance(instance, *this); }

void ActionCardDatabase::Awake() { platform::ClaimSingleInstance(instance, *this); }

void ActionCardDatabase::OnDestroy() { platform::ReleaseSingleInstance(instance, *this); }

}  // namespace content

#include "content/AxeCardDatabase.h"

#include "platform/SingleInstance.h"

namespace content {

AxeCardDatabase* AxeCardDatabase::instance = nullptr;

// A holder dropped without OnDestroy (tests, a failed start-up) must not leave a dangling instance.
AxeCardDatabase::~AxeCardDatabase() { platform::ReleaseSingleInstance(instance, *this); }

void AxeCardDatabase::Awake() { platform::ClaimSingleInstance(instance, *this); }

void AxeCardDatabase::OnDestroy() { platform::ReleaseSingleInstance(instance, *this); }

}  // namespace content

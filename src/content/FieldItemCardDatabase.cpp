#include "content/FieldItemCardDatabase.h"

#include "platform/SingleInstance.h"

namespace content {

FieldItemCardDatabase* FieldItemCardDatabase::instance = nullptr;

// A holder dropped without OnDestroy (tests, a failed start-up) must not leave a dangling instance.
FieldItemCardDatabase::~FieldItemCardDatabase() { platform::ReleaseSingleInstance(instance, *this); }

void FieldItemCardDatabase::Awake() { platform::ClaimSingleInstance(instance, *this); }

void FieldItemCardDatabase::OnDestroy() { platform::ReleaseSingleInstance(instance, *this); }

}  // namespace content

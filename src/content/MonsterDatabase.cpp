#include "content/MonsterDatabase.h"

#include "platform/SingleInstance.h"

namespace content {

MonsterDatabase* MonsterDatabase::instance = nullptr;

// A holder dropped without OnDestroy (tests, a failed start-up) must not leave a dangling instance.
MonsterDatabase::~MonsterDatabase() { platform::ReleaseSingleInstance(instance, *this); }

void MonsterDatabase::Awake() { platform::ClaimSingleInstance(instance, *this); }

void MonsterDatabase::OnDestroy() { platform::ReleaseSingleInstance(instance, *this); }

}  // namespace content

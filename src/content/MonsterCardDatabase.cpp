#include "content/MonsterCardDatabase.h"

#include "platform/SingleInstance.h"

namespace content {

MonsterCardDatabase* MonsterCardDatabase::instance = nullptr;

// A holder dropped without OnDestroy (tests, a failed start-up) must not leave a dangling instance.
MonsterCardDatabase::~MonsterCardDatabase() { platform::ReleaseSingleInstance(instance, *this); }

void MonsterCardDatabase::Awake() { platform::ClaimSingleInstance(instance, *this); }

void MonsterCardDatabase::OnDestroy() { platform::ReleaseSingleInstance(instance, *this); }

}  // namespace content

#include "content/BattleItemCardDatabase.h"

#include "platform/SingleInstance.h"

namespace content {

BattleItemCardDatabase* BattleItemCardDatabase::instance = nullptr;

// A holder dropped without OnDestroy (tests, a failed start-up) must not leave a dangling instance.
BattleItemCardDatabase::~BattleItemCardDatabase() { platform::ReleaseSingleInstance(instance, *this); }

void BattleItemCardDatabase::Awake() { platform::ClaimSingleInstance(instance, *this); }

void BattleItemCardDatabase::OnDestroy() { platform::ReleaseSingleInstance(instance, *this); }

}  // namespace content

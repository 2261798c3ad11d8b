#include "content/TalkDatabase.h"

#include "platform/SingleInstance.h"

namespace content {

TalkDatabase* TalkDatabase::instance = nullptr;

// A holder dropped without OnDestroy (tests, a failed start-up) must not leave a dangling instance.
TalkDatabase::~TalkDatabase() { platform::ReleaseSingleInstance(instance, *this); }

void TalkDatabase::Awake() { platform::ClaimSingleInstance(instance, *this); }

void TalkDatabase::OnDestroy() { platform::ReleaseSingleInstance(instance, *this); }

}  // namespace content

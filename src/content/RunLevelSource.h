#pragma once

#include <functional>

namespace content {

// An axe's attack follows the party's level, which lives in the run state, a layer above the
// content tables. The run state points this at its level when it is created; until then (and
// in tests that do not set it) the level is 1.
extern std::function<int()> RunLevelSource;

// The level the axe rule uses now: RunLevelSource's answer, or 1 when it was cleared.
int CurrentRunLevel();

}  // namespace content

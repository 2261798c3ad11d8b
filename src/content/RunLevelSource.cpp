/*
 * Falls back to level 1 because calling an empty std::function would throw.
 */
#include "content/RunLevelSource.h"

namespace content {

std::function<int()> RunLevelSource = [] { return 1; };

int CurrentRunLevel() { return RunLevelSource ? RunLevelSource() : 1; }

}  // namespace content

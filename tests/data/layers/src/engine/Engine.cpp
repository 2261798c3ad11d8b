/*
 * Supplies a fixed frame count of 1 for the game code.
 */
#include "engine/Engine.h"

namespace engine {
int Frames() { return 1; }
}

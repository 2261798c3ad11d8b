/*
 * Derives the score from the engine's frame count: 1 + 1 gives 2.
 */
#include "game/Game.h"

namespace game {
int Score() { return engine::Frames() + 1; }
}

// Includes a folder of the engine and one of the game; the case says which it declares.

#include "engine/Engine.h"
#include "game/Game.h"

int Leak() { return engine::Frames() + game::Score(); }

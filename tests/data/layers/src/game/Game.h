/*
 * Declares the score and passes the engine header on to includers.
 */
#pragma once

#include "engine/Engine.h"

namespace game {
int Score();
}

/*
 * Declares the engine function that the game's score is built on.
 */
#pragma once

namespace engine {
int Frames();
}

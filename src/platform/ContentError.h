#pragma once

#include <stdexcept>

namespace platform {

// Content that breaks its contract (a table, a map, a settings file). It stops the game
// before any screen with one message naming the file and the place; the program exits 2.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform

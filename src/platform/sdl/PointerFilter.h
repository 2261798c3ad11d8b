#pragma once

#include <cstdint>
#include <optional>

namespace platform::sdl {

// The game is played with one finger. The mouse and every touch finger are separate
// pointers; the first one down takes control until it is released, and every event of any
// other pointer meanwhile is dropped, so a second finger or a stray mouse never reaches the
// gesture recogniser.
class PointerFilter {
public:
    enum class Source { Mouse, Touch };
    enum class Action { Down, Move, Up };

    // True when the event belongs to the pointer in control and should be passed on.
    bool Accept(Source source, int64_t id, Action action);

private:
    struct Pointer {
        Source source;
        int64_t id;
        bool operator==(const Pointer&) const = default;
    };
    std::optional<Pointer> owner;
};

}  // namespace platform::sdl

/*
 * Decides whether an event passes by comparing its source and id with the stored owner, which an
 * accepted Down sets and the owner's own Up clears.
 */
#include "platform/sdl/PointerFilter.h"

namespace platform::sdl {

bool PointerFilter::Accept(Source source, int64_t id, Action action) {
    const Pointer pointer{source, id};
    switch (action) {
        case Action::Down:
            if (owner) return false;
            owner = pointer;
            return true;
        case Action::Move: return owner == pointer;
        case Action::Up:
            if (owner != pointer) return false;
            owner.reset();
            return true;
    }
    return false;
}

}  // namespace platform::sdl

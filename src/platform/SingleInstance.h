#pragma once

#include "platform/Component.h"
#include "platform/Node.h"

namespace platform {

// Long-lived services keep their one instance in a static field. A copy that arrives while
// another instance exists (a screen loaded again brings its own) removes its node at once.
// Call from Awake; returns false for the copy that removed itself.
template <class T>
bool ClaimSingleInstance(T*& instance, T& self) {
    if (instance && instance != &self) {
        self.node().Destroy();
        return false;
    }
    instance = &self;
    return true;
}

// Call from OnDestroy.
template <class T>
void ReleaseSingleInstance(T*& instance, T& self) {
    if (instance == &self) instance = nullptr;
}

}  // namespace platform

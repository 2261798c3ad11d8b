#pragma once

namespace platform {
class Node;
}

namespace base {

// The save list: five slot entries that write the run into their slot when tapped, a close
// button, and the window that reports a failed save. Hidden until shown; returns the window.
// The base camp and the closing screen of the cleared game both save through it.
platform::Node& BuildSaveList(platform::Node& root);

}  // namespace base

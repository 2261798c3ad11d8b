#pragma once

#include <functional>
#include <string>

namespace platform {
class Node;
}
namespace title {

class SaveTransfer;
struct SlotEntryView;

// The window of the five save slots: a heading, the slot entries, and 「書き出す」 「読み込む」
// 「閉じる」 on its bottom row. The title's load list and the save list are both this window;
// they differ in what a tapped entry does.
struct SlotListWindow {
    platform::Node* window = nullptr;
    platform::Node* frame = nullptr;
    SaveTransfer* transfer = nullptr;
};
// Builds it hidden. `makeEntry(i, view)` gives entry i (named `entryName` + i) its component
// and returns what its tap does, unless writing out or reading in takes the tap first.
SlotListWindow BuildSlotList(platform::Node& root, const std::string& heading, const std::string& entryName,
                             const std::function<std::function<void()>(int, const SlotEntryView&)>& makeEntry);

// The save list: entries that write the run into their slot when tapped, and the window that
// reports a failed save. Hidden until shown; returns the window. The base camp and the closing
// screen of the cleared game both save through it.
platform::Node& BuildSaveList(platform::Node& root);

}  // namespace title

#pragma once

#include <string>

#include "platform/Vec.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform
namespace state {
struct PlayData;
}  // namespace state

namespace title {

// The texts of one save slot entry, shared by the title's load list and the base camp's
// save list.
struct SlotEntryView {
    static constexpr platform::Vec2 kSize{640, 160};

    platform::Button* button = nullptr;
    platform::Text* nameText = nullptr;
    platform::Text* levelLabel = nullptr;
    platform::Text* levelText = nullptr;
    platform::Text* offerLabelText = nullptr;
    platform::Text* offerPointText = nullptr;
    platform::Text* timeText = nullptr;
    platform::Node* clearFlag = nullptr;  // hidden until a cleared slot shows it

    // The entry's template: a tappable card with its texts, the clear mark hidden.
    static SlotEntryView Build(platform::Node& parent, const std::string& name, platform::Vec2 position);

    // The summary of slot `dataIndex`: "Empty" and "SAVE DATA" + number for a slot never saved.
    void Show(const state::PlayData& data, int dataIndex) const;
};

}  // namespace title

#pragma once

#include <functional>
#include <string>

#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Vec.h"

namespace platform {
class Button;
}

namespace title {

// The few building blocks the title and base camp screens are laid out with (canvas units,
// centre origin, y up).

// A rectangle: a sprite by resource path, or a plain colour when the path is empty.
platform::Node& AddPanel(platform::Node& parent, const std::string& name, platform::Vec2 position,
                         platform::Vec2 size, platform::Color color, const std::string& sprite = "");

platform::Text& AddText(platform::Node& parent, const std::string& name, const std::string& text,
                        platform::Vec2 position, platform::Vec2 size, float fontSize,
                        platform::TextAlign align = platform::TextAlign::Center,
                        platform::Color color = platform::Color::Black());

// A button named after the operation it calls, with its label as a child text "label".
platform::Button& AddButton(platform::Node& parent, const std::string& name, const std::string& label,
                            platform::Vec2 position, platform::Vec2 size, std::function<void()> onClick,
                            float fontSize = 36);

// A hidden window over the whole canvas: a dim veil that swallows taps, with a panel "frame"
// on it, kept above the advertising banner (scaled down when taller than the room there).
// Returns the veil; build the window's content into FrameOf(window).
platform::Node& AddWindow(platform::Node& root, const std::string& name, platform::Vec2 panelSize);
platform::Node& FrameOf(platform::Node& window);

}  // namespace title

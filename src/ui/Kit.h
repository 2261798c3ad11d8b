#pragma once

#include <functional>
#include <string>

#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Vec.h"
#include "ui/Theme.h"

namespace platform {
class Button;
class Slider;
}  // namespace platform

// The interface kit every screen is laid out with (canvas units, centre origin, y up). Every
// piece takes its arguments in one order: parent, name, what it says, position, size, then
// how it looks; the look comes from the theme unless a screen asks for its own.
namespace ui {

// A rectangle: a sprite by resource path, or a plain colour (a strip, a veil, a mark) when the
// path is empty.
platform::Node& AddPanel(platform::Node& parent, const std::string& name, platform::Vec2 position,
                         platform::Vec2 size, platform::Color colour, const std::string& sprite = "");
// A panel in the theme's panel picture, tinted by `colour`, with the theme's gilt edge.
platform::Node& AddFramedPanel(platform::Node& parent, const std::string& name, platform::Vec2 position,
                               platform::Vec2 size, platform::Color colour = theme::kPanel);

platform::Text& AddText(platform::Node& parent, const std::string& name, const std::string& text,
                        platform::Vec2 position, platform::Vec2 size, float fontSize,
                        platform::TextAlign align = platform::TextAlign::Center,
                        platform::Color colour = theme::kLightText);

// A button named after the operation it calls, with its label as a child text "label".
platform::Button& AddButton(platform::Node& parent, const std::string& name, const std::string& label,
                            platform::Vec2 position, platform::Vec2 size, std::function<void()> onClick,
                            float fontSize = theme::kButtonSize);
void SetButtonColour(platform::Button& button, platform::Color colour);

platform::Slider& AddSlider(platform::Node& parent, const std::string& name, platform::Vec2 position,
                            platform::Vec2 size, platform::Color fill);

// A hidden full-screen layer whose dimmed backdrop keeps taps from what lies behind it.
platform::Node& AddOverlay(platform::Node& parent, const std::string& name, float dim = theme::kVeil.a);

// The advertising banner covers the bottom of the canvas: keeps a panel (its position and size
// already set) above it, scaled down when taller than the room there.
void KeepAboveBanner(platform::Node& panel);

// A hidden window over the whole canvas: a dim veil that swallows taps, with a framed panel
// "frame" on it, kept above the advertising banner (scaled down when taller than the room
// there). Returns the veil; build the window's content into FrameOf(window).
platform::Node& AddWindow(platform::Node& root, const std::string& name, platform::Vec2 panelSize);
platform::Node& FrameOf(platform::Node& window);

}  // namespace ui

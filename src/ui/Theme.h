#pragma once

#include <string>

#include "platform/Vec.h"

// The look every screen shares: one palette, the panels' and buttons' pictures, and the text
// sizes. A screen names what a colour is for (a panel, a button, light text), never its value,
// so the interface changes its look in this one file.
namespace ui::theme {

// ---- palette ----------------------------------------------------------------------------

// The dark panels the game's windows and lists stand on.
constexpr platform::Color kPanel{0.12f, 0.12f, 0.16f, 1};
// A window's frame over the dimmed screen, and a row within a list.
constexpr platform::Color kWindow{0.16f, 0.2f, 0.3f, 1};
constexpr platform::Color kRow{0.22f, 0.26f, 0.36f, 1};
// The gilt edge around windows and panels, in the tone of the card frames.
constexpr platform::Color kEdge{0.78f, 0.64f, 0.36f, 1};
// The party's status bar (field and battle) and its two bars.
constexpr platform::Color kStatusBar{0.1f, 0.12f, 0.18f, 1};
constexpr platform::Color kHpFill{0.35f, 0.8f, 0.4f, 1};
constexpr platform::Color kExpFill{0.4f, 0.6f, 0.95f, 1};
// The veil behind a window, which also swallows taps.
constexpr platform::Color kVeil{0, 0, 0, 0.8f};

// Buttons: the parchment of every button, and a choice among tabs that is the current one.
constexpr platform::Color kButton{0.8784314f, 0.8509804f, 0.7490196f, 1};
constexpr platform::Color kChosen{0.8f, 0.5f, 0.5f, 1};
// A setting's option that is switched on.
constexpr platform::Color kOptionOn{0.95f, 0.78f, 0.3f, 1};

// Text on the dark panels, text that matters less there, and text on a button.
constexpr platform::Color kLightText{0.95f, 0.95f, 0.95f, 1};
constexpr platform::Color kLabelText{0.85f, 0.85f, 0.85f, 1};
constexpr platform::Color kButtonText = platform::Color::Black();

// A colour of the palette, seen through.
constexpr platform::Color WithAlpha(platform::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

// ---- pictures ---------------------------------------------------------------------------

// Drawn tinted by the colours above, stretched over their node: a soft vertical light, so a
// stretched picture keeps its look at any size. Pressed and disabled buttons are shaded by the
// renderer (darker; darker and faded), so one picture serves all three states.
inline const std::string kPanelSprite = "UI/Panel";
inline const std::string kButtonSprite = "UI/Button";
// How thick the frame's edge is drawn around a window or panel.
constexpr float kEdgeWidth = 4;

// ---- text sizes (canvas units at the standard text size) -------------------------------

// Every text grows with the player's large-text setting as it is drawn (`Text` reads
// `Engine::readingTextScale`), as far as its box holds it: these are the standard sizes.
constexpr float kHeadingSize = 44;
constexpr float kButtonSize = 28;

// ---- room -------------------------------------------------------------------------------

// The advertising banner's height at the bottom of the canvas; windows stay above it.
constexpr float kBannerHeight = 100;

}  // namespace ui::theme

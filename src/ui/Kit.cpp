/*
 * Lays out interface pieces as child nodes in the shared theme's look. AddPanel is the base:
 * framed panels, buttons, overlays and windows start from it and add edge strips, a click handler
 * or a dimmed backdrop. AddWindow fits its frame above the advertising banner and hides the
 * result, so a caller fills FrameOf(window) and activates the window when it is wanted.
 */
#include "ui/Kit.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Slider.h"

namespace ui {

using platform::Color;
using platform::Node;
using platform::Vec2;

Node& AddPanel(Node& parent, const std::string& name, Vec2 position, Vec2 size, Color colour, const std::string& sprite) {
    auto& node = parent.AddChild(name, position, size);
    node.AddComponent<platform::Image>(sprite, colour);
    return node;
}

namespace {

// The edge is four thin strips drawn first, under the panel's content, and never in a
// finger's way: a stretched picture would thicken a frame's sides unevenly.
void AddEdge(Node& panel) {
    const float w = theme::kEdgeWidth;
    const Vec2 half{panel.size.x / 2, panel.size.y / 2};
    // Each strip is moved in by half its width so that it lies inside the panel: on a panel 900
    // high the top strip is centred at 448 and covers 446 to 450. Sizes are taken once, so set the
    // panel's size before this runs.
    const struct {
        const char* name;
        Vec2 at;
        Vec2 size;
    } strips[] = {{"edgeTop", {0, half.y - w / 2}, {panel.size.x, w}},
                  {"edgeBottom", {0, -half.y + w / 2}, {panel.size.x, w}},
                  {"edgeLeft", {-half.x + w / 2, 0}, {w, panel.size.y}},
                  {"edgeRight", {half.x - w / 2, 0}, {w, panel.size.y}}};
    for (const auto& strip : strips) {
        auto& edge = AddPanel(panel, strip.name, strip.at, strip.size, theme::kEdge);
        edge.GetComponent<platform::Image>()->raycastTarget = false;
        edge.SetAsFirstSibling();
    }
}

}  // namespace

Node& AddFramedPanel(Node& parent, const std::string& name, Vec2 position, Vec2 size, Color colour) {
    auto& panel = AddPanel(parent, name, position, size, colour, theme::kPanelSprite);
    AddEdge(panel);
    return panel;
}

platform::Text& AddText(Node& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                        float fontSize, platform::TextAlign align, Color colour) {
    auto& node = parent.AddChild(name, position, size);
    return node.AddComponent<platform::Text>(text, fontSize, colour, align);
}

platform::Button& AddButton(Node& parent, const std::string& name, const std::string& label, Vec2 position, Vec2 size,
                            std::function<void()> onClick, float fontSize) {
    auto& node = AddPanel(parent, name, position, size, theme::kButton, theme::kButtonSprite);
    auto& button = node.AddComponent<platform::Button>(std::move(onClick));
    // The label's box is 16 narrower and 8 lower than the button: 404 by 88 on one of 420 by 96.
    AddText(node, "label", label, {0, 0}, {size.x - 16, size.y - 8}, fontSize, platform::TextAlign::Center,
            theme::kButtonText);
    return button;
}

void SetButtonColour(platform::Button& button, Color colour) {
    // AddButton puts the image on the button's own node, which is where it is looked for; without
    // an image nothing changes.
    if (auto* image = button.node().GetComponent<platform::Image>()) image->color = colour;
}

platform::Slider& AddSlider(Node& parent, const std::string& name, Vec2 position, Vec2 size, Color fill) {
    auto& node = parent.AddChild(name, position, size);
    auto& slider = node.AddComponent<platform::Slider>();
    slider.fill = fill;
    return slider;
}

Node& AddOverlay(Node& parent, const std::string& name, float dim) {
    // An overlay has no frame child, so FrameOf does not apply to it: content goes straight onto
    // the returned node.
    auto& node = AddPanel(parent, name, {0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight}, Color{0, 0, 0, dim});
    node.SetActive(false);
    return node;
}

void KeepAboveBanner(Node& panel) {
    constexpr float kMargin = 4;
    constexpr float kBottom = -platform::kCanvasHeight / 2 + theme::kBannerHeight + kMargin;
    constexpr float kTop = platform::kCanvasHeight / 2 - kMargin;
    // Shrinks but never enlarges. On a canvas 1280 high the room runs from -536 to 636, or 1172
    // units. A panel 1160 high at y 0 keeps its scale, but its foot at -580 is too low, so it is
    // raised to y 44 and its top comes to 624.
    panel.scale = std::min(1.0f, (kTop - kBottom) / panel.size.y);
    const float half = panel.size.y * panel.scale / 2;
    if (panel.position.y - half < kBottom) panel.position.y = kBottom + half;
}

Node& AddWindow(Node& root, const std::string& name, Vec2 panelSize) {
    auto& veil = AddPanel(root, name, {0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight}, theme::kVeil);
    // The frame is fitted before the caller adds content, so positions inside it are counted from
    // its own centre and need no allowance for the banner.
    KeepAboveBanner(AddFramedPanel(veil, "frame", {0, 0}, panelSize, theme::kWindow));
    veil.SetActive(false);
    return veil;
}

// Needs a window made by AddWindow: the child is dereferenced without a check, and the name must
// stay the one given there.
Node& FrameOf(Node& window) { return *window.FindChild("frame"); }

}  // namespace ui

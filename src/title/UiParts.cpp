/*
 * Creates each piece as a child node of the given parent with its component attached, and puts the
 * larger pieces together from AddPanel and AddText. A window is a full-size veil with a child
 * called frame, which FrameOf looks up for the caller to fill; it stays hidden until it is
 * activated.
 */
#include "title/UiParts.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Image.h"
#include "services/AdvertisingService.h"

namespace title {

platform::Node& AddPanel(platform::Node& parent, const std::string& name, platform::Vec2 position, platform::Vec2 size,
                         platform::Color color, const std::string& sprite) {
    auto& node = parent.AddChild(name, position, size);
    node.AddComponent<platform::Image>(sprite, color);
    return node;
}

platform::Text& AddText(platform::Node& parent, const std::string& name, const std::string& text,
                        platform::Vec2 position, platform::Vec2 size, float fontSize, platform::TextAlign align,
                        platform::Color color) {
    auto& node = parent.AddChild(name, position, size);
    return node.AddComponent<platform::Text>(text, fontSize, color, align);
}

platform::Button& AddButton(platform::Node& parent, const std::string& name, const std::string& label,
                            platform::Vec2 position, platform::Vec2 size, std::function<void()> onClick,
                            float fontSize) {
    auto& node = AddPanel(parent, name, position, size, platform::Color{0.98f, 0.95f, 0.86f, 1});
    auto& button = node.AddComponent<platform::Button>(std::move(onClick));
    // The label's box is 8 units in from each side and 4 from the top and bottom.
    AddText(node, "label", label, {0, 0}, {size.x - 16, size.y - 8}, fontSize);
    return button;
}

namespace {

// The advertising banner covers the bottom of the canvas, so a window's panel stays above it:
// one too tall for the room there is scaled down, and one reaching into the banner is raised.
void FitAboveBanner(platform::Node& frame) {
    constexpr float kMargin = 4;
    constexpr float kBottom = -platform::kCanvasHeight / 2 + AdvertisingService::kBannerHeight + kMargin;
    constexpr float kTop = platform::kCanvasHeight / 2 - kMargin;
    // On a canvas 1280 high with a banner of 100, the room runs from -536 to 636, or 1172 units,
    // so a frame 1300 high is scaled to about 0.90.
    frame.scale = std::min(1.0f, (kTop - kBottom) / frame.size.y);
    const float half = frame.size.y * frame.scale / 2;
    // Once scaled, the frame is no taller than the room, so raising its foot to kBottom cannot
    // push its top past kTop.
    if (frame.position.y - half < kBottom) frame.position.y = kBottom + half;
}

}  // namespace

platform::Node& AddWindow(platform::Node& root, const std::string& name, platform::Vec2 panelSize) {
    auto& veil = AddPanel(root, name, {0, 0}, {720, 1280}, platform::Color{0, 0, 0, 0.8f});
    FitAboveBanner(AddPanel(veil, "frame", {0, 0}, panelSize, platform::Color{0.16f, 0.2f, 0.3f, 1}));
    veil.SetActive(false);
    return veil;
}

// Needs a node made by AddWindow: the child is dereferenced without a check.
platform::Node& FrameOf(platform::Node& window) { return *window.FindChild("frame"); }

}  // namespace title

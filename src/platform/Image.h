#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace platform {

// A sprite by resource path ("MonsterCard/12"), tinted, stretched over its node's rectangle.
// An empty path draws a plain rectangle of the tint colour.
class Image : public Component {
public:
    explicit Image(std::string sprite = "", Color color = Color::White()) : sprite(std::move(sprite)), color(color) {}

    std::string sprite;
    Color color;
    bool raycastTarget = true;

    // Sizes the node to the sprite's own pixel size (unchanged when the file is missing).
    void SetNativeSize();
};

}  // namespace platform

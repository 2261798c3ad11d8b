#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

// A text drawn inside its node's rectangle, broken into lines to fit its width.
class Text : public Component {
public:
    explicit Text(std::string text = "", float fontSize = 32, Color color = Color::Black(),
                  TextAlign align = TextAlign::Center)
        : text(std::move(text)), fontSize(fontSize), color(color), align(align) {}

    std::string text;
    float fontSize;
    Color color;
    TextAlign align;
    bool raycastTarget = false;  // texts let taps through to what they label
    // Characters drawn from the start (a typewriter); below 0 all. The lines are laid out for
    // the whole text, so nothing moves while the rest appears.
    int visibleCharacters = -1;
    // Lines start at the top of the rectangle instead of being centred on it, so a box that
    // holds a line or four reads from the same place.
    bool alignTop = false;
    // A label (a card name): kept on one line; too wide for its box, its font shrinks down to
    // kSmallestFit of its size, and only then is the line cut at the box's edge.
    bool fitOneLine = false;
    // Drawn at the player's text size (Engine::readingTextScale), reflowed to its box, and
    // grown only as far as the box holds it, so that a larger text never runs over what is
    // next to it. Every text reads so; a text that must keep its size turns it off.
    bool readingText = true;
    static constexpr float kSmallestFit = 0.7f;
};

}  // namespace platform

/*
 * Walks the tree under a root and turns on readingText for texts whose direct parent carries no
 * Button.
 */
#include "platform/Text.h"

#include "platform/Button.h"
#include "platform/Node.h"

namespace platform {

void MarkReadingTexts(Node& root) {
    root.Walk([](Node& node) {
        auto* text = node.GetComponent<Text>();
        const bool buttonLabel = node.parent() && node.parent()->GetComponent<Button>();
        if (text && !buttonLabel) text->readingText = true;
    });
}

}  // namespace platform

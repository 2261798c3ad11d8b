/*
 * Fades a narration line in: Update raises alpha and Apply writes it to the text's colour, until
 * alpha reaches 1.
 */
#include "story/NarationText.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/Text.h"

namespace story {

void NarationText::Awake() {
    text = node().GetComponent<platform::Text>();
    Apply();
}

void NarationText::Update(float) {
    if (alpha >= 1) return;
    alpha += kFadeStep;
    Apply();
}

bool NarationText::NeedsFrames() const { return alpha < 1; }

void NarationText::Serif(const std::string& value) {
    serif = value;
    if (text) text->text = serif;
}

void NarationText::Apply() {
    // The last step can carry alpha past 1, so the colour is capped here.
    if (text) text->color = {1, 1, 1, std::min(alpha, 1.0f)};
}

}  // namespace story

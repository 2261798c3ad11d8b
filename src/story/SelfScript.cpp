/*
 * Registers three operations by name, so that an animation event such as "TextFadeOut" or
 * "ThisNonActive" can act on the node that carries this component.
 */
#include "story/SelfScript.h"

#include "platform/Node.h"
#include "platform/Text.h"

namespace story {

void SelfScript::Awake() {
    RegisterOperation("ThisDestroy", [this] { ThisDestroy(); });
    RegisterOperation("ThisNonActive", [this] { ThisNonActive(); });
    RegisterOperation("TextFadeOut", [this] { TextFadeOut(); });
}

void SelfScript::ThisDestroy() { node().Destroy(); }

void SelfScript::ThisNonActive() { node().SetActive(false); }

void SelfScript::TextFadeOut() { StartSequence(FadeText()); }

// Takes about ten frames from alpha 1 at 0.1 a step. Without a Text on the node it ends at once
// and the node stays visible.
platform::Sequence SelfScript::FadeText() {
    auto* text = node().GetComponent<platform::Text>();
    if (!text) co_return;
    float alpha = 1;
    while (alpha > 0) {
        alpha -= kFadeStep;
        text->color = {1, 1, 1, alpha};
        co_await platform::NextFrame();
    }
    // Restored before hiding, so the object shows its text again when next shown.
    text->color = platform::Color::White();
    node().SetActive(false);
}

}  // namespace story

#pragma once

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace story {

// Operations the screens' animations call on their own object: remove it, hide it, or fade
// its text out (0.1 of alpha a frame, then hidden with its colour restored).
class SelfScript : public platform::Component {
public:
    static constexpr float kFadeStep = 0.1f;

    void Awake() override;

    void ThisDestroy();
    void ThisNonActive();
    void TextFadeOut();

private:
    platform::Sequence FadeText();
};

}  // namespace story

#pragma once

#include <string>

#include "platform/Component.h"

namespace platform {
class Text;
}

namespace story {

// One narration line: it shows its text and fades in from nothing, 0.02 of alpha a frame.
// Its controller removes it.
class NarationText : public platform::Component {
public:
    static constexpr float kFadeStep = 0.02f;

    void Awake() override;
    void Update(float dt) override;
    bool NeedsFrames() const override;

    const std::string& Serif() const { return serif; }
    void Serif(const std::string& text);

    float Alpha() const { return alpha; }

private:
    void Apply();

    std::string serif;
    float alpha = 0;
    platform::Text* text = nullptr;
};

}  // namespace story

#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {
class Animator;
class Node;
}  // namespace platform

namespace story {

// The screen "End": the closing title, then, five seconds later, the end buttons: back to
// the title, the store page for a review, and saving the cleared game into a slot.
class EndingManager : public platform::Component {
public:
    static constexpr float kButtonsDelay = 5;

    void Awake() override;

    void ShowTitle();
    void ShowEndButtons();
    void TitleBack();
    void ShowReview();
    void CrearSave();

    platform::Animator* anim = nullptr;
    std::vector<platform::Node*> endButtons;
    platform::Node* savePanel = nullptr;
    std::string storePageUrl;
};

}  // namespace story

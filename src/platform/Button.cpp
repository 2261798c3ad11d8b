#include "platform/Button.h"

#include "platform/Notice.h"

namespace platform {

void Button::Click() {
    if (!interactable) return;
    // A listener may replace the listeners (a panel rebuilding itself): call a copy.
    auto calls = listeners;
    for (auto& listener : calls) listener();
}

bool Button::OnPointerClick(const PointerEvent&) {
    if (!interactable && !disabledReason.empty()) ShowNotice(engine(), disabledReason);
    Click();
    return true;
}

}  // namespace platform

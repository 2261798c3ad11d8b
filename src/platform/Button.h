#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {

// Calls its listeners on a tap while interactable. A button that is not interactable still
// catches the tap (it is drawn there), but does nothing with it beyond showing why, when it
// has a reason to give.
class Button : public Component {
public:
    Button() = default;
    explicit Button(std::function<void()> onClick) { AddListener(std::move(onClick)); }

    bool interactable = true;
    // Said in a brief message when the button is tapped while not interactable.
    std::string disabledReason;
    void SetEnabled(bool enabled, std::string reasonWhenNot = {}) {
        interactable = enabled;
        disabledReason = enabled ? std::string() : std::move(reasonWhenNot);
    }
    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    void Click();

    bool OnPointerClick(const PointerEvent&) override;

private:
    std::vector<std::function<void()>> listeners;
};

}  // namespace platform

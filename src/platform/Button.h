#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"

namespace platform {

// Calls its listeners on a tap while interactable. A button that is not interactable still
// catches the tap (it is drawn there), but does nothing with it.
class Button : public Component {
public:
    Button() = default;
    explicit Button(std::function<void()> onClick) { AddListener(std::move(onClick)); }

    bool interactable = true;
    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    void Click();

    bool OnPointerClick(const PointerEvent&) override;

private:
    std::vector<std::function<void()>> listeners;
};

}  // namespace platform

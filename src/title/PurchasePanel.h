#pragma once

#include "platform/Component.h"

namespace platform {
class Node;
}

namespace title {

// The support panel's close button: the message window goes with the panel.
class PurchasePanel : public platform::Component {
public:
    void ClosePanel();

    platform::Node* logObj = nullptr;
};

}  // namespace title

#pragma once

#include "platform/Component.h"

namespace battle {

// Lets a short notice's animation put the notice away ("Close" at the end of its clip).
class PanelCloser : public platform::Component {
public:
    void Awake() override;
};

}  // namespace battle

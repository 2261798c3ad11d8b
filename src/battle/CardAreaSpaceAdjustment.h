#pragma once

#include "platform/Component.h"

namespace platform {
class LayoutGroup;
}

namespace battle {

// Tightens a row of cards as it fills, so that a full hand still fits the screen.
class CardAreaSpaceAdjustment : public platform::Component {
public:
    void HandAreaAjustment();
    void SpaceAjustment();

    platform::LayoutGroup* layoutGroup = nullptr;

private:
    int CardCount() const;
};

}  // namespace battle

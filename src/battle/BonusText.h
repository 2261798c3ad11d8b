#pragma once

#include "platform/Component.h"

namespace platform {
class Text;
}

namespace battle {

// One line of the victory panel: a bonus earned and the multiplier it shows.
class BonusText : public platform::Component {
public:
    void Start() override { ShowBonus(); }
    void ShowBonus();

    // The label and shown multiplier of a bonus; empty texts for an unknown index.
    static const char* Label(int index);
    static const char* ShownRatio(int index);

    int bonusType = -1;
    platform::Text* bonusNameText = nullptr;
    platform::Text* bonusRatioText = nullptr;
};

}  // namespace battle

#pragma once

#include <optional>

#include "content/VictoryBonus.h"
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

    std::optional<content::VictoryBonus> bonusType;  // none: an empty line
    platform::Text* bonusNameText = nullptr;
    platform::Text* bonusRatioText = nullptr;
};

}  // namespace battle

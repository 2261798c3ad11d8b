#pragma once

#include <array>

#include "content/Condition.h"
#include "platform/Component.h"
#include "platform/Vec.h"

namespace platform {
class Node;
class Slider;
class Text;
}  // namespace platform
namespace state {
class PlayerData;
}

namespace field {

// The status bar of the field and the base camp: level, HP and EXP bars, condition icons,
// fragment and stone counts. It keeps nothing of its own; the screens redraw it whenever the
// run changes.
class PlayerStatus : public platform::Component {
public:
    static constexpr int kConditionIcons = static_cast<int>(content::kConditions.size());
    static constexpr platform::Vec2 kSize{700, 250};

    void Start() override;

    void SetSlider(platform::Slider* _slider, int _value, int _maxValue, platform::Text* _valueText);
    void LoadPlayerData();
    void LoadCondition();
    void LoadMaterials();
    // Asks every hand card in handArea to refresh its cool time (their "CheckCoolTime").
    void LoadHandCoolTime();

    // The bar's template, laid out inside kSize around its node.
    static PlayerStatus& Build(platform::Node& parent, platform::Vec2 position);

    state::PlayerData* playerData = nullptr;

    platform::Text* levelText = nullptr;
    platform::Text* hpText = nullptr;
    platform::Text* expText = nullptr;
    platform::Text* fireElementText = nullptr;
    platform::Text* waterElementText = nullptr;
    platform::Text* earthElementText = nullptr;
    platform::Text* windElementText = nullptr;
    platform::Text* stoneText = nullptr;
    platform::Slider* hpSlider = nullptr;
    platform::Slider* expSlider = nullptr;
    // One icon per condition 0 to 5, shown while its counter runs; its child "turnText" counts.
    std::array<platform::Node*, kConditionIcons> conditionObj{};
    platform::Node* handArea = nullptr;
};

}  // namespace field

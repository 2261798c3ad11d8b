#pragma once

#include "platform/Component.h"

namespace battle {

// Lifts an effect's number 80 units in a blink, then leaves it there.
class DamageTextScript : public platform::Component {
public:
    static constexpr float kRiseHeight = 80;
    static constexpr float kRiseSpeed = 1500;

    void Awake() override;
    void Update(float dt) override;
    bool NeedsFrames() const override;

    float posY = 0;
    float speed = 1;  // the battle's speed
};

}  // namespace battle

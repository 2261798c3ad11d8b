#pragma once

#include "platform/Component.h"
#include "platform/Vec.h"

namespace platform {

// A bar filled from the left in proportion to value within [minValue, maxValue].
class Slider : public Component {
public:
    Slider(float minValue = 0, float maxValue = 1, float value = 0) : minValue(minValue), maxValue(maxValue), value(value) {}

    float minValue;
    float maxValue;
    float value;
    bool interactable = false;
    Color background{0.2f, 0.2f, 0.2f, 1};
    Color fill{0.3f, 0.8f, 0.4f, 1};

    float Fraction() const {
        if (maxValue <= minValue) return 0;
        float f = (value - minValue) / (maxValue - minValue);
        return f < 0 ? 0 : (f > 1 ? 1 : f);
    }
};

}  // namespace platform

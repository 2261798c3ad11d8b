#pragma once

#include <string_view>

namespace content {

// One step of a monster's four-step action cycle.
class ActionData {
public:
    ActionData() = default;
    ActionData(int attack, int guard, int heal) : attack(attack), guard(guard), heal(heal) {}
    // Throws FieldError when a text is not a decimal integer.
    ActionData(std::string_view attack, std::string_view guard, std::string_view heal);

    int attack = 0;
    int guard = 0;
    int heal = 0;

    friend bool operator==(const ActionData&, const ActionData&) = default;
};

}  // namespace content

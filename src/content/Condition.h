#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/Vec.h"

namespace content {

// The conditions a run counts down in steps and turns. Each has its slot in the run's
// counters, in this order, which is also the order the save keeps them in.
enum class Condition { Darkness, Poison, Paralysis, Weakness, Bleeding, BattleBonus };

inline constexpr std::array<Condition, 6> kConditions{Condition::Darkness, Condition::Poison,
                                                      Condition::Paralysis, Condition::Weakness,
                                                      Condition::Bleeding, Condition::BattleBonus};

struct ConditionFacts {
    Condition condition;
    const char* name;        // its label in battle
    platform::Color colour;  // its counter's colour in battle
};

const ConditionFacts& FactsOf(Condition condition);

// The condition's slot in a run's counters.
constexpr std::size_t SlotOf(Condition condition) { return static_cast<std::size_t>(condition); }

// The icon of the field's status bar and the battle's counters.
inline std::string ConditionIcon(Condition condition) { return "Condition/" + std::to_string(SlotOf(condition)); }

}  // namespace content

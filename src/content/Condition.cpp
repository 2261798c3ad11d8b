/*
 * Holds the label and colour of each condition in a constant table that FactsOf reads by slot.
 */
#include "content/Condition.h"

#include "content/FactTable.h"

namespace content {

namespace {

// One row per condition, in the order of the enum.
constexpr std::array<ConditionFacts, kConditions.size()> kFacts{{
    {Condition::Darkness, "暗闇", {0.3f, 0.3f, 0.4f, 1}},
    {Condition::Poison, "毒", {0.55f, 0.3f, 0.65f, 1}},
    {Condition::Paralysis, "麻痺", {0.8f, 0.75f, 0.2f, 1}},
    {Condition::Weakness, "虚弱", {0.45f, 0.55f, 0.7f, 1}},
    {Condition::Bleeding, "出血", {0.8f, 0.2f, 0.2f, 1}},
    {Condition::BattleBonus, "ボーナス", {0.9f, 0.6f, 0.2f, 1}},
}};
// The array takes its size from kConditions, so a forgotten last row would be zero-filled, read as
// Darkness and stop the build here.
static_assert(RowsInEnumOrder(kFacts, &ConditionFacts::condition));

}  // namespace

const ConditionFacts& FactsOf(Condition condition) { return kFacts[SlotOf(condition)]; }

}  // namespace content

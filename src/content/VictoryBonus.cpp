/*
 * Holds the label, shown ratio and increment of each victory bonus, found by using the enum value
 * as an index. The shown ratio is 1 plus the increment, as in "x 1.25" and 0.25, so both must be
 * changed together.
 */
#include "content/VictoryBonus.h"

#include "content/FactTable.h"

namespace content {

namespace {

// One row per bonus, in the order of the enum.
constexpr std::array<VictoryBonusFacts, kVictoryBonuses.size()> kFacts{{
    {VictoryBonus::JustKill, "ジャストキル", "x 2.0", 1.0f},
    {VictoryBonus::OneTurnKill, "1ターンキル", "x 1.1", 0.1f},
    {VictoryBonus::LongFight, "長い戦いを制した", "x 1.25", 0.25f},
    {VictoryBonus::NoDamage, "ノーダメージボーナス", "x 1.1", 0.1f},
    {VictoryBonus::NearlyDead, "死にかけた", "x 1.25", 0.25f},
    {VictoryBonus::HitWeakness, "弱点を突いた", "x 1.1", 0.1f},
    {VictoryBonus::NoImage, "イマージュに頼らなかった", "x 1.2", 0.2f},
    {VictoryBonus::BattleBonus, "バトルボーナス", "x 1.5", 0.5f},
}};
// Stops the build if a row is out of order, which would make FactsOf return another bonus's facts.
static_assert(RowsInEnumOrder(kFacts, &VictoryBonusFacts::bonus));

}  // namespace

const VictoryBonusFacts& FactsOf(VictoryBonus bonus) { return kFacts[static_cast<std::size_t>(bonus)]; }

}  // namespace content

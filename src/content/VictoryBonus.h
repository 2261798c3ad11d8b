#pragma once

#include <array>
#include <cstddef>

namespace content {

// What a won battle can earn on top of its experience and fragments, in the order the
// victory panel lists them and the multipliers are added.
enum class VictoryBonus { JustKill, OneTurnKill, LongFight, NoDamage, NearlyDead, HitWeakness, NoImage, BattleBonus };

inline constexpr std::array<VictoryBonus, 8> kVictoryBonuses{
    VictoryBonus::JustKill,   VictoryBonus::OneTurnKill, VictoryBonus::LongFight, VictoryBonus::NoDamage,
    VictoryBonus::NearlyDead, VictoryBonus::HitWeakness, VictoryBonus::NoImage,   VictoryBonus::BattleBonus};

struct VictoryBonusFacts {
    VictoryBonus bonus;
    const char* label;       // the victory panel's line
    const char* shownRatio;  // the multiplier that line shows
    float increment;         // what the bonus adds to the reward's multiplier
};

const VictoryBonusFacts& FactsOf(VictoryBonus bonus);

// The bonuses one battle has earned so far.
class EarnedBonuses {
public:
    bool& operator[](VictoryBonus bonus) { return earned[static_cast<std::size_t>(bonus)]; }
    bool operator[](VictoryBonus bonus) const { return earned[static_cast<std::size_t>(bonus)]; }
    // One flag per bonus in list order, as the `state` output writes them.
    const std::array<bool, kVictoryBonuses.size()>& Flags() const { return earned; }

private:
    std::array<bool, kVictoryBonuses.size()> earned{};
};

}  // namespace content

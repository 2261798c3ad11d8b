#include "battle/BattleRules.h"

#include <algorithm>

namespace battle {

namespace {

struct ElementPair {
    const char* monster;
    const char* card;
};
constexpr ElementPair kWeakPairs[] = {{"火", "水"}, {"水", "風"}, {"風", "土"}, {"土", "火"}};
constexpr ElementPair kResistPairs[] = {{"火", "土"}, {"水", "火"}, {"風", "水"}, {"土", "風"}};

bool HasPair(const ElementPair (&pairs)[4], const std::string& monster, const std::string& card) {
    return std::any_of(std::begin(pairs), std::end(pairs),
                       [&](const ElementPair& p) { return monster == p.monster && card == p.card; });
}

}  // namespace

bool BattleRules::CriticalCalc(const std::string& monsterElement, const std::string& cardElement) {
    return HasPair(kWeakPairs, monsterElement, cardElement);
}

bool BattleRules::RegistCalc(const std::string& monsterElement, const std::string& cardElement) {
    if (monsterElement == "聖") return cardElement != "無";
    return HasPair(kResistPairs, monsterElement, cardElement);
}

int BattleRules::HitDamage(float attackSupportRatio, int cardAttack, bool critical, bool regist, bool paralysed) {
    float damage = attackSupportRatio * static_cast<float>(cardAttack);
    if (critical) damage *= 2.0f;
    if (regist) damage *= 0.5f;
    if (paralysed) damage *= 0.5f;
    return static_cast<int>(damage);
}

int BattleRules::SupportedValue(float ratio, int value) { return static_cast<int>(ratio * static_cast<float>(value)); }

int BattleRules::AttackEffectSlot(const std::string& cardElement) {
    if (cardElement == "火") return 1;
    if (cardElement == "水") return 2;
    if (cardElement == "土") return 3;
    if (cardElement == "風") return 4;
    return 0;
}

BattleRules::GuardResult BattleRules::AbsorbWithGuard(int newGuard, int hp, int maxHP) {
    if (newGuard >= 0) return {newGuard, hp, false};
    return {0, std::min(maxHP, hp + newGuard), true};
}

int BattleRules::PoisonedHP(int hp, int maxHP) { return std::min(maxHP, hp - hp / 10); }

bool BattleRules::NearlyDead(int hp, int maxHP) {
    const float quotient = static_cast<float>(hp) / static_cast<float>(maxHP);
    return static_cast<double>(quotient) <= 0.1;
}

std::string BattleRules::ShiftingElement(int battleTurn) {
    switch (((battleTurn % 4) + 4) % 4) {
        case 0: return "水";
        case 1: return "土";
        case 2: return "風";
        default: return "火";
    }
}

float BattleRules::BonusRatio(const content::EarnedBonuses& bonus) {
    float ratio = 1;
    for (content::VictoryBonus earned : content::kVictoryBonuses)
        if (bonus[earned]) ratio += content::FactsOf(earned).increment;
    return ratio;
}

int BattleRules::Scaled(float ratio, int base) { return static_cast<int>(ratio * static_cast<float>(base)); }

}  // namespace battle

/*
 * Computes battle numbers from the arguments alone, with no stored state, so calls may come in any
 * order. Element relations and fragment numbers come from the content tables; fractional results
 * are cut to whole numbers by the cast.
 */
#include "battle/BattleRules.h"

#include <algorithm>

namespace battle {

bool BattleRules::CriticalCalc(content::Element monsterElement, content::Element cardElement) {
    return content::StrikesWeakness(monsterElement, cardElement);
}

bool BattleRules::RegistCalc(content::Element monsterElement, content::Element cardElement) {
    return content::Resists(monsterElement, cardElement);
}

int BattleRules::HitDamage(float attackSupportRatio, int cardAttack, bool critical, bool regist, bool paralysed) {
    float damage = attackSupportRatio * static_cast<float>(cardAttack);
    if (critical) damage *= 2.0f;
    if (regist) damage *= 0.5f;
    if (paralysed) damage *= 0.5f;
    return static_cast<int>(damage);
}

int BattleRules::SupportedValue(float ratio, int value) { return static_cast<int>(ratio * static_cast<float>(value)); }

// A fragment of -1, for an element that has none, lands on slot 0.
int BattleRules::AttackEffectSlot(content::Element cardElement) { return content::FactsOf(cardElement).fragment + 1; }

int BattleRules::RewardFragment(content::Element monsterElement) {
    const int fragment = content::FactsOf(monsterElement).fragment;
    return fragment >= 0 ? fragment : kWindFragment;
}

// newGuard is the guard with the hit already subtracted. Guard 5 against 12 gives -7, so 30 HP
// become 23. HP is not stopped at 0 here.
BattleRules::GuardResult BattleRules::AbsorbWithGuard(int newGuard, int hp, int maxHP) {
    if (newGuard >= 0) return {newGuard, hp, false};
    return {0, std::min(maxHP, hp + newGuard), true};
}

// 95 HP become 86, while 9 HP or fewer lose nothing, because the division gives 0.
int BattleRules::PoisonedHP(int hp, int maxHP) { return std::min(maxHP, hp - hp / 10); }

bool BattleRules::NearlyDead(int hp, int maxHP) {
    const float quotient = static_cast<float>(hp) / static_cast<float>(maxHP);
    return static_cast<double>(quotient) <= 0.1;
}

content::Element BattleRules::ShiftingElement(int battleTurn) {
    using content::Element;
    constexpr Element kCycle[] = {Element::Water, Element::Earth, Element::Wind, Element::Fire};
    // Adding 4 keeps the index in range for a negative turn: -1 % 4 is -1, which becomes 3. Turn 2
    // gives Wind.
    return kCycle[((battleTurn % 4) + 4) % 4];
}

float BattleRules::BonusRatio(const content::EarnedBonuses& bonus) {
    float ratio = 1;
    for (content::VictoryBonus earned : content::kVictoryBonuses)
        if (bonus[earned]) ratio += content::FactsOf(earned).increment;
    return ratio;
}

int BattleRules::Scaled(float ratio, int base) { return static_cast<int>(ratio * static_cast<float>(base)); }

}  // namespace battle

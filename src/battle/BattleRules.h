#pragma once

#include "content/Element.h"
#include "content/VictoryBonus.h"

namespace battle {

// The arithmetic of a battle, kept apart from the screen so that the controller, the monster
// and the simulation in bench/ compute every number the same way.
class BattleRules {
public:
    static constexpr float kAttackSupportRatio = 1.5f;
    static constexpr float kGuardSupportRatio = 2.0f;

    // The card element strikes the monster's weak element (water beats fire, wind water,
    // earth wind, fire earth).
    static bool CriticalCalc(content::Element monsterElement, content::Element cardElement);
    // The monster resists the card element; a holy monster resists every element but none.
    static bool RegistCalc(content::Element monsterElement, content::Element cardElement);

    // One hit: multiplied in single precision in this order, then truncated toward zero.
    static int HitDamage(float attackSupportRatio, int cardAttack, bool critical, bool regist, bool paralysed);
    // A selected card's share of a total: ratio x value in single precision, truncated per card.
    static int SupportedValue(float ratio, int value);

    // Hit effect slot by card element: 1 fire, 2 water, 3 earth, 4 wind, 0 無 and 聖.
    static int AttackEffectSlot(content::Element cardElement);
    // The fragment (fire 0, water 1, earth 2, wind 3) a won battle pays: the monster's own, wind for 無 and 聖.
    static constexpr int kWindFragment = 3;
    static int RewardFragment(content::Element monsterElement);

    // Guard absorption, the same on both sides: what the guard cannot take comes off HP
    // (kept at most maxHP), and the guard drops to 0.
    struct GuardResult {
        int guard;
        int hp;
        bool hpLost;
    };
    static GuardResult AbsorbWithGuard(int newGuard, int hp, int maxHP);
    // Poison takes a tenth of the current HP (integer division), never below what is left.
    static int PoisonedHP(int hp, int maxHP);
    // HP at most a tenth of the maximum; the quotient is taken in single precision and
    // compared in double, so exactly one tenth does not count.
    static bool NearlyDead(int hp, int maxHP);

    // The element of monster 81 from turn 2 on, by turn number.
    static content::Element ShiftingElement(int battleTurn);

    // 1 plus the increments of every earned bonus, added in list order in single precision.
    static float BonusRatio(const content::EarnedBonuses& bonus);
    static int Scaled(float ratio, int base);
};

}  // namespace battle

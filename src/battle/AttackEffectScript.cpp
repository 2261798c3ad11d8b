/*
 * Shows the number and label of one hit, heal or guard, and ties its animation to the battle: the
 * animator takes over the battle's speed once, in Awake, and the operation registered as
 * DestroyEffect removes the node.
 */
#include "battle/AttackEffectScript.h"

#include <string>

#include "battle/BattleManager.h"
#include "platform/Animator.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace battle {

void AttackEffectScript::Awake() {
    if (!battleManager) battleManager = node().GetComponentInParent<BattleManager>();
    if (auto* animator = node().GetComponent<platform::Animator>(); animator && battleManager)
        animator->speed = battleManager->speed;
    RegisterOperation("DestroyEffect", [this] { node().Destroy(); });
}

void AttackEffectScript::DamageOn() {
    damageText->text = std::to_string(damage);
    struct Label {
        bool shown;
        const char* text;
        platform::Color colour;
    };
    // A later label replaces an earlier one: a blocked weak hit reads "BLOCK!!".
    const Label labels[] = {{critical, "WEAK!!", {0.6f, 0.2f, 0.8f, 1}},
                            {regist, "REGIST!!", {0.3f, 0.4f, 0.8f, 1}},
                            {block, "BLOCK!!", {0.7f, 0.7f, 0.5f, 1}}};
    // With no flag set, every entry is skipped, so the label node and the number's colour stay as
    // the creator left them.
    for (const auto& label : labels) {
        if (!label.shown) continue;
        criticalText->node().SetActive(true);
        criticalText->text = label.text;
        criticalText->color = label.colour;
        damageText->color = label.colour;
    }
}

}  // namespace battle

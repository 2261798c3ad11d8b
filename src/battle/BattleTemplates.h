#pragma once

#include <string>

#include "platform/Vec.h"

namespace platform {
class Node;
}  // namespace platform

namespace battle {

class AttackEffectScript;
class BattleCardObj;
class BonusText;

// The small pieces the battle screen creates while it runs.
namespace templates {

BattleCardObj& BuildHandCard(platform::Node& handArea);
// A player hit: its animation ends by retiring the card and calling the next hit.
AttackEffectScript& BuildHitEffect(platform::Node& parent, platform::Color colour);
// Heal, guard and the monster's moves: a number that rises and fades, calling nobody; behind it
// a companion picture (none for "") in the given tint.
AttackEffectScript& BuildNumberEffect(platform::Node& parent, platform::Color colour, const std::string& companion = "",
                                      platform::Color companionTint = platform::Color::White());
BonusText& BuildBonusLine(platform::Node& resultArea);

}  // namespace templates
}  // namespace battle

#pragma once

#include <functional>
#include <string>

#include "platform/Vec.h"

namespace platform {
class Button;
class Node;
class Slider;
class Text;
}  // namespace platform

namespace battle {

class AttackEffectScript;
class BattleCardObj;
class BonusText;

// The small pieces the battle screen creates while it runs, and the helpers its layout uses.
namespace templates {

platform::Text& AddText(platform::Node& parent, const std::string& name, platform::Vec2 position,
                        platform::Vec2 size, float fontSize, const std::string& text = "",
                        platform::Color colour = platform::Color::White());
// A button named after the operation it calls.
platform::Button& AddButton(platform::Node& parent, const std::string& operation, const std::string& label,
                            platform::Vec2 position, platform::Vec2 size, std::function<void()> onClick);
platform::Slider& AddSlider(platform::Node& parent, const std::string& name, platform::Vec2 position,
                            platform::Vec2 size, platform::Color fill);
// A full-screen panel, hidden, whose dimmed backdrop keeps taps from what lies behind it.
platform::Node& AddOverlay(platform::Node& parent, const std::string& name, float dim = 0.7f);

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

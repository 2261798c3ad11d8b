#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Vec.h"

namespace platform {
class Image;
class Slider;
class Text;
}  // namespace platform

namespace battle {

class AttackEffectScript;

// How a player's hit lands, as it should feel: a resisted hit is dull, a weak or a big one
// (a quarter of the monster's HP or more) shakes the screen.
enum class HitWeight { Normal, Weak, Big, Resisted };

// The battle's display effects: flashes, recoils, the card's lunge, shakes, the monster's fall.
// They are drawn, never waited for: the turn does not depend on them, they start no clip,
// delayed call or sequence, each ends inside the wait of the step that starts it (at the
// battle's speed, like every wait), and every value they move is put back when they end.
// Shakes follow fixed curves, never the game's random generator.
class BattleImpact : public platform::Component {
public:
    // Lengths at ×1, inside the hit's 0.5 s, the monster's 1 s move and the 1 s before the result.
    static constexpr float kHitLength = 0.3f;
    static constexpr float kShakeLength = 0.3f;
    static constexpr float kPartyLength = 0.4f;
    static constexpr float kDeathLength = 0.8f;

    void Update(float dt) override;
    bool NeedsFrames() const override { return !motions.empty(); }
    void OnDisable() override { Settle(); }

    static HitWeight WeightOf(const AttackEffectScript& effect, int monsterMaxHP);
    // The picture beside a hit's label, so it reads without its colour ("" for none).
    static std::string LabelIcon(const AttackEffectScript& effect);

    void MonsterHit(AttackEffectScript& effect, int monsterMaxHP, platform::Node* card);
    void MonsterHeal(AttackEffectScript& effect);
    // The monster's picture left behind as it falls and fades, while its view is gone.
    void MonsterDeath();
    void PartyHit(AttackEffectScript& effect, bool hpLost);
    // HP lost without a blow (poison): the HP bar's red flash alone.
    void HpLost();
    void PartyHeal(AttackEffectScript& effect);
    void PartyGuard(AttackEffectScript& effect);
    // Every effect at its end at once: everything at rest.
    void Settle();

    float speed = 1;     // the battle's
    bool shakes = true;  // off with 揺れを減らす
    platform::Node* screen = nullptr;  // the battle root
    platform::Node* party = nullptr;   // the party's status
    platform::Image* monsterPicture = nullptr;
    platform::Slider* hpBar = nullptr;
    platform::Node* guardTotal = nullptr;

    // What a motion does at a point of its time (0 to 1); the default is at rest.
    struct Pose {
        platform::Vec2 offset;
        float scale = 1;
        float alpha = 1;
        platform::Color flash = platform::Color::White();
        float flashAmount = 0;  // 0 the node's own colour, 1 the flash colour
    };
    using Curve = std::function<Pose(float)>;

private:
    struct Rest {
        platform::Vec2 position;
        float scale = 1;
        float alpha = 1;
        platform::Color colour;
    };
    struct Motion {
        platform::NodeRef target;
        Curve curve;
        float length = 0;
        float time = 0;
        bool destroyAtEnd = false;
        Rest rest;
        platform::Color* colour = nullptr;  // of the node's picture, bar or text; lives with the node
    };

    void Play(platform::Node* target, float length, Curve curve, bool destroyAtEnd = false);
    void Shake(platform::Node* target, float amplitude, float length);
    static void Apply(Motion& motion, const Pose& pose);
    static void End(Motion& motion);

    std::vector<Motion> motions;
};

}  // namespace battle

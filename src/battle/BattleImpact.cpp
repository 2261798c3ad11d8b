/*
 * Turns hits, heals, guards and a monster's death into short motions of nodes. An event method
 * hands Play a curve, which maps the elapsed fraction u (from 0 towards 1) to a Pose relative to
 * the node's rest state. Play records that state, Update advances the motions and Apply writes
 * rest plus pose to the node, until End restores the rest or destroys the node. The motions list
 * is the shared state: it holds at most one motion per node, so a rest state is not taken from a
 * half-moved node.
 */
#include "battle/BattleImpact.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/AttackEffectScript.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace battle {

namespace {

using platform::Color;
using platform::Node;
using Pose = BattleImpact::Pose;

constexpr float kPi = std::numbers::pi_v<float>;

// Up to 1 at `peak` (a fraction of the time), eased, and back to 0 at the end.
float Bump(float u, float peak) {
    // With peak 0.2, u = 0.1 gives sin(45°) = 0.71, u = 0.2 gives 1 and u = 1 gives 0. The peak
    // must stay below 1, because the falling branch divides by 1 - peak.
    if (u < peak) return std::sin(kPi / 2 * u / peak);
    return std::cos(kPi / 2 * (u - peak) / (1 - peak));
}

// Two blinks that die away.
float Blinks(float u) { return (1 - u) * (0.5f + 0.5f * std::cos(u * 4 * kPi)); }

// Alpha comes from the first colour, so a flash does not change how transparent a node is; the
// clamp keeps a curve from overshooting the flash colour.
Color Mix(Color from, Color to, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount, from.b + (to.b - from.b) * amount,
            from.a};
}

// The first component found in this order supplies the colour that flashes, for a slider its fill.
// A node with none of the three still moves, only without the flash.
Color* ColourOf(Node& node) {
    if (auto* image = node.GetComponent<platform::Image>()) return &image->color;
    if (auto* slider = node.GetComponent<platform::Slider>()) return &slider->fill;
    if (auto* text = node.GetComponent<platform::Text>()) return &text->color;
    return nullptr;
}

struct HitFeel {
    float recoil;  // canvas units away from the party
    Color flash;
    float flashAmount;
    bool blinks;
    float shake;  // 0 for none
    float companionScale;
    Color companionTint;
};

HitFeel FeelOf(HitWeight weight) {
    switch (weight) {
        case HitWeight::Weak: return {34, {1, 0.4f, 0.35f, 1}, 1, true, 9, 1.3f, Color::White()};
        case HitWeight::Big: return {40, {1, 0.35f, 0.3f, 1}, 1, false, 13, 1.4f, Color::White()};
        // A resisted hit barely moves the monster and greys it: the hit glanced off.
        case HitWeight::Resisted: return {8, {0.5f, 0.5f, 0.55f, 1}, 0.7f, false, 0, 0.7f, {0.6f, 0.6f, 0.65f, 0.8f}};
        case HitWeight::Normal: break;
    }
    return {22, {1, 0.5f, 0.45f, 1}, 0.9f, false, 0, 1, Color::White()};
}

}  // namespace

HitWeight BattleImpact::WeightOf(const AttackEffectScript& effect, int monsterMaxHP) {
    if (effect.regist) return HitWeight::Resisted;
    if (effect.critical) return HitWeight::Weak;
    // A quarter of the monster's HP or more is Big: of 200 HP, 50 damage qualifies (200 >= 200)
    // and 49 does not (196). The wider type keeps the multiplication from overflowing.
    if (monsterMaxHP > 0 && static_cast<long long>(effect.damage) * 4 >= monsterMaxHP) return HitWeight::Big;
    return HitWeight::Normal;
}

// In the order of the hit's label: a later one replaces an earlier one.
std::string BattleImpact::LabelIcon(const AttackEffectScript& effect) {
    if (effect.block) return "HitLabel/Block";
    if (effect.regist) return "HitLabel/Regist";
    if (effect.critical) return "HitLabel/Weak";
    return "";
}

namespace {

// Beside the label, left of its longest text, so a hit reads by shape as well as by colour.
void MarkLabel(AttackEffectScript& effect) {
    const std::string sprite = BattleImpact::LabelIcon(effect);
    if (sprite.empty() || !effect.criticalText) return;
    auto& icon = effect.criticalText->node().AddChild("labelIcon", {-150, 0}, {44, 44});
    icon.AddComponent<platform::Image>(sprite).raycastTarget = false;
}

platform::Image* CompanionOf(AttackEffectScript& effect) {
    Node* companion = effect.node().FindChild("companion");
    return companion ? companion->GetComponent<platform::Image>() : nullptr;
}

}  // namespace

void BattleImpact::MonsterHit(AttackEffectScript& effect, int monsterMaxHP, Node* card) {
    const HitWeight weight = WeightOf(effect, monsterMaxHP);
    const HitFeel feel = FeelOf(weight);
    MarkLabel(effect);
    if (platform::Image* companion = CompanionOf(effect)) {
        companion->color = feel.companionTint;
        companion->node().scale = feel.companionScale;
    }
    if (monsterPicture)
        Play(&monsterPicture->node(), kHitLength, [feel](float u) {
            // The recoil peaks a fifth of the way in: a Weak hit is then 34 units back and at 95%
            // of the rest scale.
            const float push = Bump(u, 0.2f);
            Pose pose;
            pose.offset = {0, feel.recoil * push};
            pose.scale = 1 - 0.05f * push;
            pose.flash = feel.flash;
            // Weak hits blink, with no flash at u = 0.25 and 0.75; the others fade with the
            // square, down to a quarter at half time.
            pose.flashAmount = feel.flashAmount * (feel.blinks ? Blinks(u) : (1 - u) * (1 - u));
            return pose;
        });
    // The card springs at the monster and is back in its place before the hit ends.
    if (card) {
        // A card at x = -200 gets +40, a fifth of the way to x = 0, so cards on either side lean
        // inwards.
        const float towardCentre = -card->position.x * 0.2f;
        Play(card, kHitLength, [towardCentre](float u) {
            const float lunge = Bump(u, 0.3f);
            Pose pose;
            pose.offset = {towardCentre * lunge, 45 * lunge};
            pose.scale = 1 + 0.12f * lunge;
            return pose;
        });
    }
    if (shakes && feel.shake > 0) Shake(screen, feel.shake, kShakeLength);
}

void BattleImpact::MonsterHeal(AttackEffectScript& effect) {
    MarkLabel(effect);
    if (!monsterPicture) return;
    Play(&monsterPicture->node(), kPartyLength, [](float u) {
        Pose pose;
        pose.scale = 1 + 0.04f * Bump(u, 0.3f);
        pose.flash = {0.55f, 1, 0.6f, 1};
        pose.flashAmount = 0.8f * (1 - u);
        return pose;
    });
}

void BattleImpact::MonsterDeath() {
    if (!monsterPicture || !screen) return;
    Node& picture = monsterPicture->node();
    Node* view = picture.parent() ? picture.parent()->parent() : nullptr;
    // The copies below take their place among the screen's children from the view, so it has to be
    // a direct child of the screen; a hidden picture plays no death.
    if (!view || view->parent() != screen || !picture.ActiveInHierarchy()) return;
    const float screenScale = screen->WorldScale();
    // Expressed in the screen's own units: at a screen scale of 2, a world offset of 100 becomes
    // 50.
    const platform::Vec2 at = (picture.WorldPosition() - screen->WorldPosition()) * (1 / screenScale);
    const float scale = picture.WorldScale() / screenScale;
    const int behindTheRest = view->SiblingIndex() + 1;

    auto& fall = screen->AddChild("monsterFall", at, picture.size);
    fall.scale = scale;
    fall.AddComponent<platform::Image>(monsterPicture->sprite, monsterPicture->color).raycastTarget = false;
    fall.SetSiblingIndex(behindTheRest);
    Play(&fall, kDeathLength, [](float u) {
        Pose pose;
        pose.offset = {0, -90 * u * u};
        pose.scale = 1 - 0.2f * u;
        pose.alpha = 1 - u * u;
        pose.flash = {0.45f, 0.08f, 0.12f, 1};
        pose.flashAmount = std::min(1.0f, u * 1.6f) * 0.85f;
        return pose;
    }, true);

    auto& burst = screen->AddChild("deathBurst", at, {320, 320});
    burst.scale = scale;
    burst.AddComponent<platform::Image>("Effect/Burst").raycastTarget = false;
    burst.SetSiblingIndex(behindTheRest + 1);
    Play(&burst, kDeathLength * 0.75f, [](float u) {
        Pose pose;
        pose.scale = 0.4f + 1.3f * u;
        // Fades in over the first 15% and out over the other 85%; both branches meet at 1.
        pose.alpha = u < 0.15f ? u / 0.15f : (1 - u) / 0.85f;
        return pose;
    }, true);
}

void BattleImpact::PartyHit(AttackEffectScript& effect, bool hpLost) {
    MarkLabel(effect);
    if (shakes) Shake(party, 8, kPartyLength);
    if (hpLost) HpLost();
}

void BattleImpact::HpLost() {
    if (!hpBar) return;
    Play(&hpBar->node(), kPartyLength, [](float u) {
        Pose pose;
        pose.flash = {1, 0.12f, 0.1f, 1};
        pose.flashAmount = Blinks(u);
        return pose;
    });
}

void BattleImpact::PartyHeal(AttackEffectScript& effect) {
    MarkLabel(effect);
    // A heal of zero still goes through MarkLabel, but the bar does not flash.
    if (effect.damage <= 0 || !hpBar) return;
    Play(&hpBar->node(), kPartyLength, [](float u) {
        Pose pose;
        pose.flash = {0.85f, 1, 0.85f, 1};
        pose.flashAmount = 0.9f * (1 - u);
        return pose;
    });
}

void BattleImpact::PartyGuard(AttackEffectScript& effect) {
    MarkLabel(effect);
    Play(guardTotal, kPartyLength, [](float u) {
        Pose pose;
        pose.scale = 1 + 0.35f * Bump(u, 0.25f);
        pose.flash = {0.55f, 0.85f, 1, 1};
        pose.flashAmount = 1 - u;
        return pose;
    });
}

void BattleImpact::Shake(Node* target, float amplitude, float length) {
    Play(target, length, [amplitude](float u) {
        const float fade = amplitude * (1 - u);
        Pose pose;
        // The sideways and vertical swings run at different rates, so the path is not a straight
        // line, and both shrink to nothing as u nears 1.
        pose.offset = {fade * std::sin(u * 9 * kPi), 0.5f * fade * std::sin(u * 12 * kPi + 0.7f)};
        return pose;
    });
}

// One motion per node: a new one first puts the node back where the last one found it.
void BattleImpact::Play(Node* target, float length, Curve curve, bool destroyAtEnd) {
    if (!target || length <= 0) return;
    for (auto it = motions.begin(); it != motions.end(); ++it) {
        if (it->target.get() != target) continue;
        // Must come before the rest state is read below, or the node would later be put back at a
        // half-moved place.
        End(*it);
        motions.erase(it);
        break;
    }
    Motion motion{target->Ref(), std::move(curve), length, 0, destroyAtEnd, {}, ColourOf(*target)};
    motion.rest = {target->position, target->scale, target->alpha, motion.colour ? *motion.colour : Color::White()};
    // Shows the first pose at once instead of waiting for the next Update.
    Apply(motion, motion.curve(0));
    motions.push_back(std::move(motion));
}

void BattleImpact::Update(float dt) {
    if (motions.empty()) return;  // most frames of a battle
    // The predicate also does the per-frame work, so nothing it calls may add to or clear motions
    // while it runs. Entries whose node is gone are simply dropped.
    std::erase_if(motions, [&](Motion& motion) {
        if (!motion.target) return true;
        motion.time += dt * speed;
        if (motion.time >= motion.length) {
            End(motion);
            return true;
        }
        Apply(motion, motion.curve(motion.time / motion.length));
        return false;
    });
}

void BattleImpact::Settle() {
    for (Motion& motion : motions) End(motion);
    motions.clear();
}

void BattleImpact::Apply(Motion& motion, const Pose& pose) {
    Node* node = motion.target.get();
    if (!node) return;
    // Computed from the rest state every time, so nothing accumulates between frames; a position,
    // scale or alpha set by other code during a motion is overwritten.
    node->position = motion.rest.position + pose.offset;
    node->scale = motion.rest.scale * pose.scale;
    node->alpha = motion.rest.alpha * pose.alpha;
    if (motion.colour) *motion.colour = Mix(motion.rest.colour, pose.flash, pose.flashAmount);
}

void BattleImpact::End(Motion& motion) {
    Node* node = motion.target.get();
    if (!node) return;
    if (motion.destroyAtEnd) {
        node->Destroy();
        return;
    }
    node->position = motion.rest.position;
    node->scale = motion.rest.scale;
    node->alpha = motion.rest.alpha;
    if (motion.colour) *motion.colour = motion.rest.colour;
}

}  // namespace battle

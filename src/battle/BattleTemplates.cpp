/*
 * Builds the node trees for hand cards, floating numbers and bonus lines. Each builder hangs a new
 * node under the caller's parent, adds its script, points the script's fields at the child
 * components and returns the script by reference; the node stays in the tree. Both effect builders
 * share one path: PopClip makes the animation, the caller adds the closing event, BuildEffect
 * assembles the nodes and AddCompanion puts a picture behind. Children are drawn in the order they
 * are added, so that order matters throughout.
 */
#include "battle/BattleTemplates.h"

#include "battle/AttackEffectScript.h"
#include "battle/BattleCardObj.h"
#include "battle/BonusText.h"
#include "battle/DamageTextScript.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "ui/Kit.h"

namespace battle::templates {

namespace {

constexpr platform::Vec2 kCardSize{200, 280};
// Six cards stand side by side across the screen, five between the page buttons.
constexpr float kHandCardScale = 0.56f;
constexpr float kHitLength = 0.5f;
constexpr float kNumberLength = 1.0f;

// The scale keys are fixed in seconds, so the pop takes 0.3 s whatever the length, and a clip
// should not be shorter than that. The fade follows the length: a 0.5 s clip stays opaque until
// 0.35 s. Events are left to the caller.
platform::AnimationClip PopClip(float length) {
    platform::AnimationClip clip;
    clip.name = "Show";
    clip.length = length;
    clip.tracks.push_back({platform::AnimationTrack::Property::Scale, {{0, 0.6f}, {0.15f, 1.2f}, {0.3f, 1.0f}}});
    clip.tracks.push_back({platform::AnimationTrack::Property::Alpha, {{0, 1}, {length * 0.7f, 1}, {length, 0}}});
    return clip;
}

AttackEffectScript& BuildEffect(platform::Node& parent, const std::string& name, platform::Color colour,
                                platform::AnimationClip clip) {
    auto& root = parent.AddChild(name);
    root.size = {200, 120};
    auto& animator = root.AddComponent<platform::Animator>();
    // The clip is moved in under the name Show, which the next two calls refer to, so it has to be
    // added first.
    animator.AddClip(std::move(clip));
    animator.SetDefaultClip("Show");
    animator.Play("Show");  // the node is already shown, so OnEnable has passed
    auto& effect = root.AddComponent<AttackEffectScript>();
    auto& number = root.AddChild("damageText");
    number.size = {200, 70};
    effect.damageText = &number.AddComponent<platform::Text>("0", 56, colour);
    // This script takes its speed from a BattleManager above it, so the parent must already hang
    // below one; otherwise the number rises at speed 1.
    number.AddComponent<DamageTextScript>();
    // The label sits clear above the number once the number has risen.
    auto& label = root.AddChild("criticalText");
    label.size = {240, 40};
    // With the sizes above this is 80 + 35 + 20 + 12 = 147, which leaves a gap of 12 between the
    // risen number and the label.
    label.position = {0, DamageTextScript::kRiseHeight + number.size.y / 2 + label.size.y / 2 + 12};
    effect.criticalText = &label.AddComponent<platform::Text>("", 32, colour);
    label.SetActive(false);
    return effect;
}

// The picture behind a number: smaller than the monster and see-through, so the number over
// it stays readable.
void AddCompanion(AttackEffectScript& effect, const std::string& companion, platform::Color tint) {
    if (companion.empty()) return;
    auto& behind = effect.node().AddChild("companion", {0, 10}, {160, 160});
    behind.alpha = 0.7f;
    // Not a raycast target, so the picture does not catch presses meant for what lies under it.
    behind.AddComponent<platform::Image>(companion, tint).raycastTarget = false;
    // Added last but drawn first, otherwise it would cover the number.
    behind.SetAsFirstSibling();
}

}  // namespace

// Built at the size of the card art and shown scaled down, so the pictures keep their detail.
BattleCardObj& BuildHandCard(platform::Node& handArea) {
    auto& root = handArea.AddChild("cardObj");
    root.size = kCardSize;
    // On screen the card measures 112 by 156.8. The positions and sizes of the children below are
    // in unscaled card units.
    root.scale = kHandCardScale;
    auto& card = root.AddComponent<BattleCardObj>();
    card.cardFrame = &root.AddComponent<platform::Image>("CardFrame/1");

    auto& picture = root.AddChild("cardImage");
    picture.size = {154, 216};
    card.cardImage = &picture.AddComponent<platform::Image>();
    // The images laid over the frame are all taken out of raycasting, so a press on them reaches
    // the card's root.
    card.cardImage->raycastTarget = false;

    auto& badge = root.AddChild("elementBadge", {-68, 108}, {52, 52});
    card.elementBadge = &badge.AddComponent<platform::Image>();
    card.elementBadge->raycastTarget = false;

    card.useCountText = &ui::AddText(root, "useCountText", "", {70, 108}, {52, 52}, 38, platform::TextAlign::Center, {1, 0.95f, 0.6f, 1});
    // On a pale plate, so that the cool time reads over a dark picture too.
    auto& plate = root.AddChild("ctPlate", {-70, -115}, {44, 40});
    plate.AddComponent<platform::Image>("", platform::Color{1, 1, 1, 0.85f}).raycastTarget = false;
    card.ctValue = &ui::AddText(root, "ctValue", "0", {-70, -115}, {52, 44}, 32, platform::TextAlign::Center, {0.2f, 0.3f, 0.6f, 1});

    // Added after the picture, badge and counters so that its shade darkens them all. It starts
    // hidden.
    auto& turn = root.AddChild("turnImage");
    turn.size = kCardSize;
    auto& shade = turn.AddComponent<platform::Image>("", platform::Color{0, 0, 0, 0.6f});
    shade.raycastTarget = false;
    ui::AddText(turn, "turnText", "", {0, 0}, {190, 60}, 44, platform::TextAlign::Center, platform::Color::White());
    turn.SetActive(false);
    card.turnImage = &turn;

    auto& mark = root.AddChild("SelectImage");
    // Reaches 8 units past the card on each side. It lies over the picture, so its colour has to
    // stay see-through.
    mark.size = {kCardSize.x + 16, kCardSize.y + 16};
    auto& glow = mark.AddComponent<platform::Image>("", platform::Color{1, 0.85f, 0.2f, 0.4f});
    glow.raycastTarget = false;
    mark.SetActive(false);
    card.selectImage = &mark;

    // Drawn last so that a script (or a player) can find the card by its name.
    auto& nameStrip = root.AddChild("cardNameStrip", {0, -70}, {186, 44});
    nameStrip.AddComponent<platform::Image>("", platform::Color{0, 0, 0, 0.55f}).raycastTarget = false;
    card.cardNameText = &ui::AddText(nameStrip, "cardNameText", "", {0, 0}, {182, 44}, 30, platform::TextAlign::Center, platform::Color::White());
    // The strip has room for one line only, so a long name has to fit into it.
    card.cardNameText->fitOneLine = true;
    return card;
}

AttackEffectScript& BuildHitEffect(platform::Node& parent, platform::Color colour) {
    platform::AnimationClip clip = PopClip(kHitLength);
    // The event sits at the very end of the clip, where the alpha has reached 0, so nothing
    // visible is cut off. The time has to follow the clip's length.
    clip.events = {{kHitLength, "DestroyEffect"}};
    AttackEffectScript& effect = BuildEffect(parent, "attackEffect", colour, std::move(clip));
    AddCompanion(effect, "Effect/Hit", platform::Color::White());
    return effect;
}

AttackEffectScript& BuildNumberEffect(platform::Node& parent, platform::Color colour, const std::string& companion,
                                      platform::Color companionTint) {
    // Twice as long as a hit: the number stays opaque until 0.7 s and is gone at 1 s.
    platform::AnimationClip clip = PopClip(kNumberLength);
    clip.events = {{kNumberLength, "DestroyEffect"}};
    AttackEffectScript& effect = BuildEffect(parent, "numberEffect", colour, std::move(clip));
    AddCompanion(effect, companion, companionTint);
    return effect;
}

BonusText& BuildBonusLine(platform::Node& resultArea) {
    auto& line = resultArea.AddChild("bonusResultText");
    line.size = {560, 44};
    // The bonus type stays empty here; the caller sets it before Start fills in the texts.
    auto& bonus = line.AddComponent<BonusText>();
    // The name spans -280 to 120 and the ratio 120 to 280, so together they fill the 560 wide line
    // without overlapping.
    auto& name = ui::AddText(line, "bonusNameText", "", {-80, 0}, {400, 44}, 28, platform::TextAlign::Center, platform::Color::White());
    name.align = platform::TextAlign::Left;
    bonus.bonusNameText = &name;
    bonus.bonusRatioText = &ui::AddText(line, "bonusRatioText", "", {200, 0}, {160, 44}, 28, platform::TextAlign::Center, {1, 0.9f, 0.4f, 1});
    return bonus;
}

}  // namespace battle::templates

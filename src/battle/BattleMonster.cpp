#include "battle/BattleMonster.h"

#include <algorithm>
#include <string>

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "state/PlayerData.h"

namespace battle {

namespace {

// What the badge says of the hit rules: the element that strikes the monster and the ones it
// resists; a 無 monster has neither.
std::string WeakText(content::Element element) {
    const auto weakTo = content::FactsOf(element).weakTo;
    return weakTo ? content::ElementText(*weakTo) : "なし";
}

std::string ResistText(content::Element element) {
    const content::ElementFacts& facts = content::FactsOf(element);
    if (facts.resistsAll) return "火水風土";
    return facts.resists ? content::ElementText(*facts.resists) : "なし";
}

}  // namespace

void BattleMonster::MonsterSet(bool visible) {
    id = monster.id;
    monsterNameText->text = monster.name;
    monsterSprite->sprite = "MonsterCard/" + std::to_string(id);
    monsterSprite->SetNativeSize();
    const state::PlayerData* run = state::PlayerData::instancePD;
    boss = run && run->effectType != 0;
    monsterSprite->node().scale = boss ? kBossScale : 1;
    if (boss && entrance) entrance->Play(kEntranceClip);
    maxHP = monster.hp;
    hp = monster.hp;
    RefreshHP();
    TakeAction(0);
    elementType = monster.elementType;
    exp = monster.exp;
    rank = monster.rank;
    ElementBadge();
    ShowNumbers(visible);
    if (elementBox) elementBox->SetActive(true);
}

void BattleMonster::TurnSet(bool visible) {
    TakeAction(actionTurn == 3 ? 0 : actionTurn + 1);
    ShowNumbers(visible);
    ElementBadge();
}

void BattleMonster::TakeAction(int index) {
    actionTurn = index;
    const auto& action = monster.actions.at(static_cast<std::size_t>(index));
    SetAttack(action.attack);
    SetGuard(action.guard);
    SetHeal(action.heal);
}

void BattleMonster::ElementBadge() {
    const content::ElementFacts& facts = content::FactsOf(elementType);
    // Every monster shows a badge, 無 too, where a card of 無 has none: so not cards::ShowElementBadge.
    elementIcon->sprite = "ElementBadge/" + std::to_string(facts.badge);
    stateText->text = content::ElementText(elementType) + "属性";
    stateText->color = facts.badgeColour;
    weakText->text = WeakText(elementType);
    registText->text = ResistText(elementType);
}

void BattleMonster::ShowNumbers(bool visible) {
    for (platform::Text* text : {hpText, attackText, guardText, healText}) text->node().SetActive(visible);
}

void BattleMonster::SetHP(int value) {
    hp = std::min(value, maxHP);
    RefreshHP();
}

void BattleMonster::RefreshHP() {
    // HP runs on below zero during the battle (an overkill is counted), but no one is shown
    // with less than none.
    const int shown = std::max(hp, 0);
    hpSlider->maxValue = static_cast<float>(maxHP);
    hpSlider->value = static_cast<float>(shown);
    hpText->text = std::to_string(shown) + " / " + std::to_string(maxHP);
}

void BattleMonster::SetGuard(int value) {
    if (value < 0) {
        SetHP(hp + value);
        value = 0;
    }
    guard = value;
    guardText->text = std::to_string(guard);
}

void BattleMonster::SetAttack(int value) {
    attack = std::max(value, 0);
    attackText->text = std::to_string(attack);
}

void BattleMonster::SetHeal(int value) {
    heal = std::max(value, 0);
    healText->text = std::to_string(heal);
}

}  // namespace battle

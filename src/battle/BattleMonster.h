#pragma once

#include "content/Monster.h"
#include "platform/Component.h"

namespace platform {
class Animator;
class Image;
class Node;
class Slider;
class Text;
}  // namespace platform

namespace battle {

// The monster of a battle: its table row, its HP and the numbers of the action it announced
// for this turn. It has no will of its own: it plays its four table actions in a cycle.
class BattleMonster : public platform::Component {
public:
    // A boss (and a god) stands this much larger than an ordinary monster and comes in with an
    // entrance of its own, the clip of this name on its picture.
    static constexpr float kBossScale = 1.45f;
    static constexpr const char* kEntranceClip = "BossEntrance";

    void MonsterSet(bool visible);
    void TurnSet(bool visible);
    void ElementBadge();

    int HP() const { return hp; }
    void SetHP(int value);
    void SetGuard(int value);
    void SetAttack(int value);
    void SetHeal(int value);

    content::Monster monster;
    int id = 0;
    int hp = 0;
    int maxHP = 0;
    int attack = 0;
    int guard = 0;
    int heal = 0;
    int actionTurn = 0;
    content::Element elementType = content::Element::None;
    int exp = 0;
    int rank = 0;
    bool boss = false;

    platform::Image* monsterSprite = nullptr;
    platform::Animator* entrance = nullptr;  // on the picture's node
    platform::Text* monsterNameText = nullptr;
    platform::Text* hpText = nullptr;
    platform::Slider* hpSlider = nullptr;
    platform::Text* attackText = nullptr;
    platform::Text* guardText = nullptr;
    platform::Text* healText = nullptr;
    platform::Image* elementIcon = nullptr;
    platform::Text* stateText = nullptr;
    platform::Text* weakText = nullptr;
    platform::Text* registText = nullptr;
    platform::Node* elementBox = nullptr;

private:
    void TakeAction(int index);
    void ShowNumbers(bool visible);
    void RefreshHP();
};

}  // namespace battle

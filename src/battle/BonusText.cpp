#include "battle/BonusText.h"

#include "battle/BattleRules.h"
#include "platform/Text.h"

namespace battle {

namespace {

struct BonusRow {
    const char* label;
    const char* shownRatio;
};
constexpr BonusRow kBonuses[BattleRules::kBonusCount] = {
    {"ジャストキル", "x 2.0"},           {"1ターンキル", "x 1.1"},  {"長い戦いを制した", "x 1.25"},
    {"ノーダメージボーナス", "x 1.1"},   {"死にかけた", "x 1.25"},  {"弱点を突いた", "x 1.1"},
    {"イマージュに頼らなかった", "x 1.2"}, {"バトルボーナス", "x 1.5"},
};

bool Known(int index) { return index >= 0 && index < BattleRules::kBonusCount; }

}  // namespace

const char* BonusText::Label(int index) { return Known(index) ? kBonuses[index].label : ""; }

const char* BonusText::ShownRatio(int index) { return Known(index) ? kBonuses[index].shownRatio : ""; }

void BonusText::ShowBonus() {
    bonusNameText->text = Label(bonusType);
    bonusRatioText->text = ShownRatio(bonusType);
}

}  // namespace battle

/*
 * Applies a field item's effect to the player's run and, separately, shows what an item did.
 * UseFieldItem changes only the run, while ShowInfo and ShowFullHp only fill the three labels and
 * activate the node. Neither side calls the other, so the ids in the two switches must be kept in
 * step by hand.
 */
#include "field/UseItemPanel.h"

#include <algorithm>

#include "content/BattleCard.h"
#include "content/Condition.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/PlayerData.h"

namespace field {

namespace {

constexpr int kBattleBonusSteps = 5;

}  // namespace

// The four ids are those with a case in UseFieldItem; a new case there needs its id here too.
bool OnlyHeals(int _id) { return _id != 2 && _id != 3 && _id != 4 && _id != 11; }

int UseFieldItem(state::PlayerData& run, int _id, int _heal) {
    const int before = run.hp;
    // The max keeps a negative heal from lowering HP.
    run.HP(std::max(before, before + _heal));
    // HP is read back because the setter may cap it: with a maximum of 50, healing 10 at 45
    // restores 5.
    const int restored = run.hp - before;
    switch (_id) {
        // Clears every slot, including the battle bonus that item 11 raises.
        case 2: run.conditionList.fill(0); break;
        case 3:
            for (auto& card : run.battleDeck)
                if (card->cardType == content::CardKind::Axe) card->useCount = 0;
            break;
        case 4:
            for (auto& card : run.battleDeck) card->turn = 0;
            break;
        // Adds to what is left, so two uses starting from 0 give 10.
        case 11: run.conditionList[content::SlotOf(content::Condition::BattleBonus)] += kBattleBonusSteps; break;
        default: break;
    }
    return restored;
}

UseItemPanel::Texts UseItemPanel::TextsOf(int _id, int _heal) {
    // Quotes the heal passed in, not the amount UseFieldItem returned.
    const std::string healed = "HPが" + std::to_string(_heal) + "回復した。";
    switch (_id) {
        case 0:
        case 1: return {"HPが回復した！！", "半分こ？\nあなたの物は私の物、私の物は私の物よ。", healed};
        case 2: return {"状態が元に戻った！", "うるっさい大根ね！！\n何もかも吹き飛んじゃったわよ！！", healed + "\n状態異常が全てなくなった。"};
        case 3:
            return {"斧を研いだ！！", "得物の手入れを怠ると死につながるわ。\ndor、狩りを甘く見ない方がいいわよ。",
                    "斧に蓄積されたCTが\n初期値に戻った。"};
        case 4: return {"クールタイムリセット！", "何なんだ、この砂時計は！！\n強すぎる！！", "手札にあるカードのCTが\nリセットされた"};
        case 5: return {"HPが回復した！！", "ヨシ！！", healed};
        case 6: return {"HPが回復した！！", "リンゴは好きよ！\nでもオレンジの方がもっと好き！", healed};
        case 7: return {"HPが回復した！！", "みんな頭にこれをつけるのか・・・。\n気が狂っとる。", healed};
        case 8: return {"HPが回復した！！", "マントはいいぞ〜、マントは。\n何よりカッコ良くてオシャレだ。", healed};
        case 9: return {"HPが回復した！！", "ぷにぷにが無い手袋はただの手袋よ。\nぷにぷに。", healed};
        case 10: return {"HPが回復した！！", "未来に絶望して生きるか、酒に溺れるか。\n究極の二択だな(グビグビっ", healed};
        case 11: return {"向上状態になった！", "とりませ経験値、ファイブEXPプラス♪", "向上状態になった！\nHPが" + std::to_string(_heal) + "回復した。"};
        default: return {"HPが回復した", "あぁ〜、生き返るわ〜。", healed};
    }
}

void UseItemPanel::ShowInfo(int _id, int _heal) { Show(TextsOf(_id, _heal)); }

void UseItemPanel::ShowFullHp() {
    Show({"HPは満タンだ！", "まだ元気いっぱいよ。\n大事に取っておきなさい。", "HPが満タンなので使えない。"});
}

// The three label pointers are used unchecked, so they must be set before the first call.
void UseItemPanel::Show(const Texts& texts) {
    effectTitle->text = texts.effectTitle;
    comment->text = texts.comment;
    effectInfo->text = texts.effectInfo;
    node().SetActive(true);
}

void UseItemPanel::ClosePanel() { node().SetActive(false); }

}  // namespace field

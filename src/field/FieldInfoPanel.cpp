#include "field/FieldInfoPanel.h"

#include <algorithm>
#include <functional>

#include "audio/SoundManager.h"
#include "content/ActionCardDatabase.h"
#include "content/Element.h"
#include "content/BattleItemCardDatabase.h"
#include "content/FieldItemCardDatabase.h"
#include "field/MoveManager.h"
#include "field/PlayerStatus.h"
#include "field/TreasureInfoPanel.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/PlayerData.h"

namespace field {

namespace {

enum Trap { kPit, kPoisonTrap, kParalyze, kWeakness, kBlood, kDarknessTrap };
constexpr float kBreakChance = 0.1f;

const FieldInfoPanel::TrapTexts kTraps[] = {
    {"ロープ",
     {"落とし穴を回避した！", "落ちたら大変なことになってたわねぇ。\nでもロープが切れちゃったわ。\nあれ、dorがいないわね・・・。",
      "落とし穴を回避した。\nしかし、ロープは壊れた。"},
     {"落とし穴を回避した！", "落ちたら大変なことになってたわね。\n私がロープの先を持ってるから助かったのよ、感謝なさい。",
      "落とし穴を回避した。"},
     {"落とし穴にはまった！", "どわああああああぁぁ！！\n誰だ、こんなところに穴を掘った奴は！！", ""}},
    {"りんご",
     {"毒矢がりんごを貫いた！", "りんごは犠牲になったのだ・・・。\nしかし、頭の上にりんごがないとそれはそれで落ち着かんな・・・。",
      "毒矢を回避した。\nしかし、りんごは壊れた。"},
     {"毒矢がりんごに刺さった！", "りんごがなければ即死だった・・・。\nって、なぜ俺がこんなもんを頭の上に乗せにゃならんのだ・・・。",
      "毒矢を回避した。"},
     {"毒矢を受けてしまった！", "いってぇぇぇぇぇ！！\nおいzi！ 避けるなら避けるって言え！！", "毒状態になった。\n歩く度にダメージを受ける。"}},
    {"スマートホーン",
     {"スマートホーンが爆発した！", "うおおおおぉぉぉぉ！？\nスマートホーンが爆発しただと！？",
      "ビリビリ罠を回避した。\nが、スマートホーンは壊れた。"},
     {"スマートホーン充電！！", "おぉ〜、ツノがビリビリしてるぞ。\n充電するのも命がけだな・・・。", "ビリビリ罠を回避した。"},
     {"ビリビリ罠に掛かった！", "あばばばばばばっっっ！！？？", "麻痺状態になった。\nバトル中の攻撃力半減。"}},
    {"撥水抜群マント",
     {"マントに穴が開いていた！", "あぁ、カッコよくてオシャレなマントが・・・。\n頼むからもっと大切に扱ってくれ・・・。",
      "ビショビショ罠を回避した。\nしかし、撥水抜群マントは壊れた。"},
     {"マントが水を弾いた！", "どうだ見たかzi！！\nお前が濡れてないのはマントのおかげだぞ、マントの！", "ビショビショ罠を回避した。"},
     {"ビショビショ罠に掛かった！", "あー、もうビショビショ・・・。\nげんなりしちゃうわ・・・。", "虚弱状態になった。\nバトル中の防御力半減。"}},
    {"肉球手袋",
     {"ぷにぷに無くても痛くない！", "ああ、ぷにぷにがとれちゃった・・・。\nもうこの手袋に価値はないわね。",
      "トゲトゲ罠を回避した。\nしかし、肉球手袋は壊れた。"},
     {"ぷにぷにのおかげで痛くない！", "ぷにぷにのおかげで痛くないわね。\nぷにぷに。", "トゲトゲ罠を回避した。"},
     {"トゲトゲ罠に掛かった！", "痛っ！？血が出ちゃった・・・。\nって、魂の状態なのになんで出血するのよ・・・。",
      "出血状態になった。\n出血中はHPが回復しない。"}},
    {"水筒",
     {"魔法の水は切れてしまった！", "チッ・・・、酒が切れたか。\n闇に溺れるくらいなら酒に溺れたい。\nつまりそういうことだ。",
      "開発者の未来罠を回避した。\nしかし、水筒は壊れた。"},
     {"魔法の水を飲んだ！", "どんな闇であろうと酒を手にした俺は無敵だ。\n怖いものなど何もない、例えそれが斧を携えた鬼でもだ。",
      "開発者の未来罠を回避した。"},
     {"開発者の未来罠に掛かった！", "ああ、なんかもう希望が見えんぞ・・・。\nお先真っ暗だ・・・。", "暗闇状態になった。\n色々見えなくなった。"}},
};

struct Buff {
    const char* title;
    const char* bubble;
};
const Buff kBuffs[] = {
    {"休憩してHPが回復した！", "ふぅ、ちょっと休憩だ。\n働き詰めは身体に良くない。いや、魂の状態だから精神というべきか？"},
    {"すごい大根を引き抜いた！", "ギャーギャーうるさい大根ね！！\nささがきにしちゃうわよ！？"},
    {"やる気が出てきた！", "急にやる気が出てきたわ！！\ndor、休んでる場合じゃないわよ。\nガンガンいくわよガンガン！！"},
    {"底がない砂時計を拾った！", "おいおい、底があいてるじゃないか。\n・・・砂が全部流れてしまったな。"},
};
const Buff kOtherBuff{"HP回復が回復した！", "ふぅ、ちょっと休憩だ。\n働き詰めは身体に良くない。\nいや、この場合は精神というべきか。"};

template <class Table>
std::string CardName(const Table* table, int id) {
    if (!table || id < 0 || static_cast<std::size_t>(id) >= table->cards.size()) return "";
    return table->cards[static_cast<std::size_t>(id)].cardName;
}

}  // namespace

const FieldInfoPanel::TrapTexts& FieldInfoPanel::TrapTextsOf(int trap) {
    return kTraps[trap >= kPit && trap <= kBlood ? trap : kDarknessTrap];
}

void FieldInfoPanel::ShowEvent() {
    playerData = state::PlayerData::instancePD;
    soundManager = audio::SoundManager::instanceSM;
    node().SetActive(true);
    eventIcon->sprite = "FieldIcons/" + std::to_string(eventType);
    switch (eventType) {
        case 2: SetItem(); break;
        case 3:
            SetBuff();
            dropFlag = false;
            break;
        case 4:
            SetTrap();
            dropFlag = false;
            break;
        default: break;
    }
}

void FieldInfoPanel::ShowInventory() {
    node().SetActive(false);
    if (dropFlag) {
        dropFlag = false;
        treasureInfoPanel->LoadCardData(eventID, eventEffect);
        treasureInfoPanel->node().SetActive(true);
    } else if (moveManager) {
        moveManager->FieldEventOff();
    }
}

void FieldInfoPanel::SetTexts(const std::string& title, const std::string& bubble, const std::string& message) {
    eventTitleText->text = title;
    fukidashiText->text = bubble;
    messageText->text = message;
}

int FieldInfoPanel::Percent(int percent) const {
    return static_cast<int>(static_cast<float>(percent) * static_cast<float>(playerData->maxHP) / 100.0f);
}

void FieldInfoPanel::RefreshStatus() {
    if (playerStatusView) playerStatusView->LoadPlayerData();
}

void FieldInfoPanel::SetItem() {
    eventTitleText->text = "お宝を発見した！！";
    fukidashiText->text = "お！ お宝発見だ。\nこいつはいいものに違いない。\n頂いておこう。";
    dropFlag = true;
    switch (eventEffect) {
        case 0: messageText->text = CardName(content::BattleItemCardDatabase::instance, eventID) + "\nを入手した。"; return;
        case 1: messageText->text = CardName(content::FieldItemCardDatabase::instance, eventID) + "\nを入手した。"; return;
        // Kind 3 is found as an action card too (the treasure panel gives one), so it says so.
        case 2:
        case 3: messageText->text = CardName(content::ActionCardDatabase::instance, eventID) + "\nを入手した。"; return;
        default: break;
    }
    const int n = engine().random().Range(1, 6);
    using content::Element;
    constexpr Element kFound[] = {Element::Fire, Element::Water, Element::Wind};  // any other id: earth
    const Element element = eventID >= 0 && eventID < 3 ? kFound[eventID] : Element::Earth;
    int* const counters[] = {&playerData->fireElement, &playerData->waterElement, &playerData->earthElement,
                             &playerData->windElement};
    *counters[content::FactsOf(element).fragment] += n;
    if (playerStatusView) playerStatusView->LoadMaterials();
    messageText->text = content::ElementText(element) + "のマナの欠片を\n" + std::to_string(n) + "個入手した。";
    dropFlag = false;
}

void FieldInfoPanel::SetBuff() {
    if (soundManager) soundManager->Heal();
    const bool known = eventEffect >= 0 && eventEffect < 4;
    const Buff& buff = known ? kBuffs[eventEffect] : kOtherBuff;
    eventTitleText->text = buff.title;
    fukidashiText->text = buff.bubble;
    switch (eventEffect) {
        case 0: {
            int heal = Percent(engine().random().Range(30, 51));
            if (playerData->conditionList[content::SlotOf(content::Condition::Bleeding)] > 0) heal = 0;
            const int before = playerData->hp;
            playerData->hp = std::max(before, std::min(playerData->maxHP, before + heal));
            // What was restored, not what was rolled: near full HP most of the roll is lost.
            messageText->text = "HPが" + std::to_string(playerData->hp - before) + "回復した。";
            break;
        }
        case 1:
            playerData->conditionList.fill(0);
            messageText->text = "状態異常がリセットされた。";
            break;
        case 2:
            playerData->conditionList[content::SlotOf(content::Condition::BattleBonus)] = engine().random().Range(4, 8);
            messageText->text = "バトルボーナス +1.5倍。";
            break;
        case 3:
            for (auto& card : playerData->battleDeck) card->turn = 0;
            if (playerStatusView) playerStatusView->LoadHandCoolTime();
            messageText->text = "全カードのクールタイムが\nリセットされた。";
            break;
        default: messageText->text = "HPが0回復した。"; return;
    }
    RefreshStatus();
}

void FieldInfoPanel::SetTrap() {
    switch (eventEffect) {
        case kPit: PitTrap(); break;
        case kPoisonTrap: PoisonTrap(); break;
        case kParalyze: ParalyzeTrap(); break;
        case kWeakness: WeaknessTrap(); break;
        case kBlood: BloodTrap(); break;
        default: DarknessTrap(); break;
    }
}

void FieldInfoPanel::RunTrap(int trap, const std::function<std::string()>& hit) {
    const TrapTexts& texts = TrapTextsOf(trap);
    auto& deck = playerData->battleDeck;
    auto item = std::find_if(deck.begin(), deck.end(), [&](const auto& card) { return card->cardName == texts.item; });
    if (item != deck.end()) {
        if (soundManager) soundManager->Success();
        if (engine().random().Value() < kBreakChance) {
            SetTexts(texts.broken.title, texts.broken.bubble, texts.broken.message);
            if (moveManager) {
                moveManager->RemoveFromDeck(**item);
                moveManager->CreateHandCard();
            }
        } else {
            SetTexts(texts.protectedTexts.title, texts.protectedTexts.bubble, texts.protectedTexts.message);
        }
        return;
    }
    if (soundManager) soundManager->Trap();
    const std::string message = hit();
    SetTexts(texts.hit.title, texts.hit.bubble, message.empty() ? texts.hit.message : message);
    RefreshStatus();
}

void FieldInfoPanel::AddCondition(content::Condition condition) {
    playerData->conditionList[content::SlotOf(condition)] += engine().random().Range(4, 8);
}

void FieldInfoPanel::PitTrap() {
    RunTrap(kPit, [this] {
        const int damage = Percent(engine().random().Range(5, 26));
        // A trap hurts but never kills: the party leaves it with at least 1 HP, and is told
        // what it lost.
        const int before = playerData->hp;
        playerData->hp = std::min(playerData->maxHP, std::max(before - damage, 1));
        return std::to_string(std::max(before - playerData->hp, 0)) + "のダメージを受けた";
    });
}

void FieldInfoPanel::PoisonTrap() {
    RunTrap(kPoisonTrap, [this] {
        AddCondition(content::Condition::Poison);
        return std::string();
    });
}

void FieldInfoPanel::ParalyzeTrap() {
    RunTrap(kParalyze, [this] {
        AddCondition(content::Condition::Paralysis);
        return std::string();
    });
}

void FieldInfoPanel::WeaknessTrap() {
    RunTrap(kWeakness, [this] {
        AddCondition(content::Condition::Weakness);
        return std::string();
    });
}

void FieldInfoPanel::BloodTrap() {
    RunTrap(kBlood, [this] {
        AddCondition(content::Condition::Bleeding);
        return std::string();
    });
}

void FieldInfoPanel::DarknessTrap() {
    RunTrap(kDarknessTrap, [this] {
        AddCondition(content::Condition::Darkness);
        if (moveManager) moveManager->DarknessCheck();
        return std::string();
    });
}

}  // namespace field

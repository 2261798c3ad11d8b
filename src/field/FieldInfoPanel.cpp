/*
 * Applies a treasure, buff or trap to the player's data and tells in three texts what happened.
 * The event's type, ID and effect have to be set before ShowEvent, which fetches the player data
 * and the sounds and picks the handler. The effect is applied on opening, so a second ShowEvent
 * for the same event would apply it again. dropFlag links opening and closing: if it is set,
 * ShowInventory passes the card to the treasure panel, otherwise it ends the field event itself.
 */
#include "field/FieldInfoPanel.h"

#include <algorithm>
#include <functional>

#include "audio/SoundManager.h"
#include "cards/TreasureInfoPanel.h"
#include "content/ActionCardDatabase.h"
#include "content/Element.h"
#include "content/BattleItemCardDatabase.h"
#include "content/FieldItemCardDatabase.h"
#include "content/FieldTraps.h"
#include "field/MoveManager.h"
#include "field/PlayerStatus.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace field {

namespace {

// These numbers are compared with eventEffect and also select the trap's texts. From kPoisonTrap
// on, their order has to match kTrapConditions.
enum Trap { kPit, kPoisonTrap, kParalyze, kWeakness, kBlood, kDarknessTrap };
// What each trap after the pit gives, from kPoisonTrap on.
constexpr content::Condition kTrapConditions[] = {content::Condition::Poison, content::Condition::Paralysis,
                                                  content::Condition::Weakness, content::Condition::Bleeding,
                                                  content::Condition::Darkness};
constexpr float kBreakChance = 0.1f;


struct Buff {
    const char* title;
    const char* bubble;
};
// Indexed by eventEffect. SetBuff checks against the literal 4, so a new row needs a change there
// and a case in its switch.
const Buff kBuffs[] = {
    {"休憩してHPが回復した！", "ふぅ、ちょっと休憩だ。\n働き詰めは身体に良くない。いや、魂の状態だから精神というべきか？"},
    {"すごい大根を引き抜いた！", "ギャーギャーうるさい大根ね！！\nささがきにしちゃうわよ！？"},
    {"やる気が出てきた！", "急にやる気が出てきたわ！！\ndor、休んでる場合じゃないわよ。\nガンガンいくわよガンガン！！"},
    {"底がない砂時計を拾った！", "おいおい、底があいてるじゃないか。\n・・・砂が全部流れてしまったな。"},
};
const Buff kOtherBuff{"HP回復が回復した！", "ふぅ、ちょっと休憩だ。\n働き詰めは身体に良くない。\nいや、この場合は精神というべきか。"};

// Works for any table whose cards have a cardName. A null table, a negative ID or one past the end
// gives an empty name.
template <class Table>
std::string CardName(const Table* table, int id) {
    if (!table || id < 0 || static_cast<std::size_t>(id) >= table->cards.size()) return "";
    return table->cards[static_cast<std::size_t>(id)].cardName;
}

}  // namespace

void FieldInfoPanel::ShowEvent() {
    // Looked up at each opening, before a handler runs, because the handlers use playerData
    // without a null check.
    playerData = state::PlayerData::instancePD;
    soundManager = audio::SoundManager::instanceSM;
    node().SetActive(true);
    eventIcon->sprite = "FieldIcons/" + std::to_string(eventType);
    switch (eventType) {
        case 2: SetItem(); break;
        case 3:
            SetBuff();
            // A buff is complete once it is applied, so closing must not offer a card left over
            // from an earlier treasure. SetItem sets the flag by itself.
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
        // Cleared before the offer, so that closing again cannot offer the same card twice. On
        // this path the field event is ended by the treasure panel's onClosed callback and not
        // here.
        dropFlag = false;
        OfferFind(*treasureInfoPanel, eventID, eventEffect);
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

// A share of the maximum HP, not of the current HP, with the fraction cut off: 30 percent of 155
// is 46.5 and gives 46.
int FieldInfoPanel::Percent(int percent) const {
    return static_cast<int>(static_cast<float>(percent) * static_cast<float>(playerData->maxHP) / 100.0f);
}

void FieldInfoPanel::RefreshStatus() {
    if (playerStatusView) playerStatusView->LoadPlayerData();
}

void FieldInfoPanel::SetItem() {
    eventTitleText->text = "お宝を発見した！！";
    fukidashiText->text = "お！ お宝発見だ。\nこいつはいいものに違いない。\n頂いておこう。";
    // For kinds 0 to 3 the flag stays set through the early returns below: the message names the
    // card, but it is handed over after the panel closes.
    dropFlag = true;
    switch (eventEffect) {
        case 0: messageText->text = CardName(content::BattleItemCardDatabase::instance, eventID) + "\nを入手した。"; return;
        case 1: messageText->text = CardName(content::FieldItemCardDatabase::instance, eventID) + "\nを入手した。"; return;
        // Kind 3 is found as an action card too (the treasure panel gives one), so it says so.
        case 2:
        case 3: messageText->text = CardName(content::ActionCardDatabase::instance, eventID) + "\nを入手した。"; return;
        default: break;
    }
    // Any other kind is mana fragments. They are added to the player's counters at once, so the
    // flag is cleared at the end and no card is offered.
    const int n = engine().random().Range(1, 6);
    using content::Element;
    constexpr Element kFound[] = {Element::Fire, Element::Water, Element::Wind};  // any other id: earth
    const Element element = eventID >= 0 && eventID < 3 ? kFound[eventID] : Element::Earth;
    // The order here follows the fragment number of the element's facts, not the event ID: ID 2
    // means wind, yet the third counter is earth. Reordering this list alone would credit the
    // wrong element.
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
            // Bleeding cancels the healing, and the message then reports 0.
            if (playerData->conditionList[content::SlotOf(content::Condition::Bleeding)] > 0) heal = 0;
            const int before = playerData->hp;
            // At 80 of 100 HP a heal of 40 stops at 100 and is reported as 20. The outer max keeps
            // HP that is already above the maximum from being lowered by a heal.
            playerData->hp = std::max(before, std::min(playerData->maxHP, before + heal));
            // What was restored, not what was rolled: near full HP most of the roll is lost.
            messageText->text = "HPが" + std::to_string(playerData->hp - before) + "回復した。";
            break;
        }
        case 1:
            // This empties the whole list, so a battle bonus still running is lost along with the
            // ailments.
            playerData->conditionList.fill(0);
            messageText->text = "状態異常がリセットされた。";
            break;
        case 2:
            // The turns are assigned, not added, so a second bonus replaces what was left of the
            // first. AddCondition adds instead.
            playerData->conditionList[content::SlotOf(content::Condition::BattleBonus)] = engine().random().Range(4, 8);
            messageText->text = "バトルボーナス +1.5倍。";
            break;
        case 3:
            // The turns of the whole deck are cleared first, and then the hand is asked to show
            // the new values.
            for (auto& card : playerData->battleDeck) card->turn = 0;
            if (playerStatusView) playerStatusView->LoadHandCoolTime();
            messageText->text = "全カードのクールタイムが\nリセットされた。";
            break;
        // Nothing was changed here, so the status is not refreshed.
        default: messageText->text = "HPが0回復した。"; return;
    }
    RefreshStatus();
}

// A trap number the table does not know is darkness.
void FieldInfoPanel::SetTrap() {
    // The pit deals damage and has no entry in the condition table, so it has to branch off before
    // the index below is formed.
    if (eventEffect == kPit) return PitTrap();
    const int trap = eventEffect >= kPoisonTrap && eventEffect <= kDarknessTrap ? eventEffect : kDarknessTrap;
    // The table starts at kPoisonTrap, so paralysis, number 2, reads entry 1. The line above keeps
    // the index within the five entries: a 9 or a -1 becomes 5 and reads entry 4.
    ConditionTrap(trap, kTrapConditions[trap - kPoisonTrap]);
}

void FieldInfoPanel::RunTrap(int trap, const std::function<std::string()>& hit) {
    const content::TrapTexts& texts = content::TrapTextsOf(trap);
    auto& deck = playerData->battleDeck;
    // The protection is found by the card's name, and the first match is the one that may break. A
    // name changed in the card table has to change in the trap texts too.
    auto item = std::find_if(deck.begin(), deck.end(), [&](const auto& card) { return card->cardName == texts.item; });
    if (item != deck.end()) {
        if (soundManager) soundManager->Success();
        if (engine().random().Value() < kBreakChance) {
            SetTexts(texts.broken.title, texts.broken.bubble, texts.broken.message);
            if (moveManager) {
                // The card leaves the deck before the hand is rebuilt, because hand tiles keep
                // pointers to deck cards. The iterator is not used after this call.
                moveManager->RemoveFromDeck(**item);
                moveManager->CreateHandCard();
            }
        } else {
            SetTexts(texts.protectedTexts.title, texts.protectedTexts.bubble, texts.protectedTexts.message);
        }
        // With the item in the deck, broken or not, the effect in `hit` does not run.
        return;
    }
    if (soundManager) soundManager->Trap();
    // The effect runs before the texts are set because its message may report the actual loss. An
    // empty message selects the one from the trap's table.
    const std::string message = hit();
    SetTexts(texts.hit.title, texts.hit.bubble, message.empty() ? texts.hit.message : message);
    RefreshStatus();
}

void FieldInfoPanel::AddCondition(content::Condition condition) {
    // A new dose is added to the turns left: 2 turns and a roll of 5 make 7.
    playerData->conditionList[content::SlotOf(condition)] += engine().random().Range(4, 8);
}

void FieldInfoPanel::PitTrap() {
    RunTrap(kPit, [this] {
        const int damage = Percent(engine().random().Range(5, 26));
        // A trap hurts but never kills: the party leaves it with at least 1 HP, and is told
        // what it lost.
        const int before = playerData->hp;
        // With 20 HP and 25 damage the party keeps 1 HP and is told 19. HP of 0 would rise to 1,
        // so the loss below is held at 0 or more.
        playerData->hp = std::min(playerData->maxHP, std::max(before - damage, 1));
        return std::to_string(std::max(before - playerData->hp, 0)) + "のダメージを受けた";
    });
}

void FieldInfoPanel::ConditionTrap(int trap, content::Condition condition) {
    RunTrap(trap, [this, condition] {
        // The condition is stored before the darkness check, so that the check already finds it.
        AddCondition(condition);
        // Darkness puts its masks over the rows at once.
        if (condition == content::Condition::Darkness && moveManager) moveManager->DarknessCheck();
        return std::string();
    });
}

namespace {

// One more find of item `id`; a shorter list (an old save) grows to hold it.
void CountFind(std::vector<int>& counts, int id) {
    if (id < 0) return;
    // ID 7 in a list of 5 grows it to 8 entries; the new ones start at 0 and the last is then
    // counted up to 1.
    if (counts.size() <= static_cast<std::size_t>(id)) counts.resize(static_cast<std::size_t>(id) + 1, 0);
    counts[static_cast<std::size_t>(id)] += 1;
}

}  // namespace

void OfferFind(cards::TreasureInfoPanel& panel, int id, int effectType) {
    using content::CardKind;
    const CardKind kind = effectType == 0 ? CardKind::BattleItem : effectType == 1 ? CardKind::FieldItem : CardKind::Action;
    auto card = cards::CopyOfTableCard(kind, id);
    // A find counts when the table holds the card and a profile exists. It is counted at the
    // offer, before the player decides whether to keep the card.
    if (auto* profile = state::GameData::instanceGD; card && profile) {
        if (effectType == 0) CountFind(profile->profile.battleItemGetFlag, id);
        if (effectType == 1) CountFind(profile->profile.fieldItemGetFlag, id);
    }
    panel.Offer(std::move(card));
}

}  // namespace field

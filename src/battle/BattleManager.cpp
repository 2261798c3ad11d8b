/*
 * Runs a battle from the opening alert to the result screen or the defeat. The battle is a chain
 * of sequences: the opening shows the monster, then each press of the attack button plays one
 * turn, in which the cards act, the monster answers and the hand is drawn again. Cards are deep
 * copies of the run's deck, and HP and conditions are kept here too, so the run changes only when
 * a victory writes them back. The steps wait on fixed delays and on the ends of clips, while the
 * display effects run alongside without being waited for.
 */
#include "battle/BattleManager.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "battle/AttackEffectScript.h"
#include "battle/BattleCardObj.h"
#include "battle/BattleImpact.h"
#include "battle/BattleMonster.h"
#include "battle/BattleResultPanel.h"
#include "battle/CardAreaSpaceAdjustment.h"
#include "battle/ConditionObj.h"
#include "cards/CardInfoPanel.h"
#include "cards/DeckListPanel.h"
#include "content/BattleCard.h"
#include "content/MonsterDatabase.h"
#include "content/ObjectExtension.h"
#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "services/AdvertisingService.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace battle {

namespace {

// The delays are seconds at normal speed and go through Paced before each wait, so that they
// shorten together with the clips.
constexpr float kSortDelay = 0.25f;
constexpr float kAttackOrderDelay = 0.25f;
constexpr float kEffectWait = 1.0f;
constexpr float kEnemyBannerDelay = 0.5f;
constexpr float kDrawEachWait = 0.2f;
constexpr float kDrawSortWait = 1.0f;
constexpr float kVictoryDelay = 0.2f;
constexpr float kResultDelay = 1.0f;
// A distance, not a time: how far the attacking card rises from the row.
constexpr float kAttackLift = 20;
// The monster comes in halfway through the alert; the first turn opens at its end.
constexpr float kMonsterAppearsInAlert = 1.0f;

// The kind is told by its text in the card data. Other cards stay in the battle deck and go back
// with it, but get no place in the hand.
bool IsBattleCard(const content::BattleCard& card) { return card.typeName == "バトル専用"; }

// Shows a banner; the turn puts it away once the clip it plays has ended.
platform::ClipEnd ShowBanner(platform::Node& banner) {
    // The banner is switched on before the wait is made, so the wait belongs to the showing that
    // begins now. It is returned and not awaited, which lets the caller do other work while the
    // clip runs.
    banner.SetActive(true);
    return platform::ClipEnd(*banner.GetComponent<platform::Animator>());
}

}  // namespace

void BattleManager::Start() {
    // The banners and the alert are built with the screen; hit effects take the speed as
    // they are made (AttackEffectScript).
    engine().ScreenRoot().Walk([this](platform::Node& n) {
        if (auto* animator = n.GetComponent<platform::Animator>()) animator->speed = speed;
    });
    LookUpServices();
    // Without player data there is no battle to run: no sequence starts, and nothing is registered
    // for OnDestroy to take back.
    if (!playerData) return;
    returnButton->SetActive(playerData->dungeonName != "First" && playerData->dungeonName != "Hijiri");
    // Comes before the opening because it sets showStatus from Darkness, and MonsterAppear passes
    // that on to the monster.
    PlayerDataSet();
    BattleMusicSelect();
    // Each dungeon has its own battle background; the title's test battle has no dungeon.
    backGroundImage->sprite = playerData->dungeonName.empty() ? "Background/Battle"
                                                              : "Background/Battle/" + playerData->dungeonName;
    RegisterAutomation();
    StartSequence(Opening());
}

platform::Sequence BattleManager::Opening() {
    // The clip's own time is awaited here, so no Paced is needed: the animator already runs at the
    // battle's speed.
    co_await platform::ClipAt(*alertAnimator, kMonsterAppearsInAlert);
    MonsterAppear();
    co_await platform::ClipEnd(*alertAnimator);
    buttonArea->SetActive(true);
    // The alert's node is switched off last, after the final wait on its animator.
    alertAnimator->node().SetActive(false);
}

void BattleManager::OnDestroy() {
    // The registered callbacks hold this object, so they must be gone before it is. The flag
    // covers a battle that ended before anything was registered.
    if (!automationRegistered) return;
    engine().automation().UnregisterState("Battle");
    engine().automation().UnregisterOperation("Battle.AllSelect");
    engine().automation().UnregisterOperation("Battle.AttackStart");
}

// Scripts read the battle's own numbers, which the run state does not show until a victory.
void BattleManager::RegisterAutomation() {
    engine().automation().RegisterState("Battle", [this] { return StateJson(); });
    engine().automation().RegisterOperation("Battle.AllSelect", [this] { AllSelect(); });
    engine().automation().RegisterOperation("Battle.AttackStart", [this] { AttackStart(); });
    automationRegistered = true;
}

// Fills in only the pointers that are still empty, so a service set beforehand is kept. Most of
// the services may be absent, and their users check for null.
void BattleManager::LookUpServices() {
    if (!playerData) playerData = state::PlayerData::instancePD;
    if (!gameData) gameData = state::GameData::instanceGD;
    if (!musicManager) musicManager = audio::MusicManager::instanceMM;
    if (!soundManager) soundManager = audio::SoundManager::instanceSM;
    if (!monsterDatabase) monsterDatabase = content::MonsterDatabase::instance;
    if (!advertising) advertising = services::AdvertisingService::instance;
}

void BattleManager::PlayerDataSet() {
    charaLevel = playerData->level;
    levelText->text = std::to_string(charaLevel);
    maxHP = playerData->maxHP;
    // HP above the maximum is cut: 120 with a maximum of 100 starts the battle at 100.
    hp = std::min(playerData->hp, maxHP);
    RefreshHP();
    maxExp = playerData->maxExp;
    // SetEXP adds to the experience held, so this works as a plain set only because the battle
    // starts from zero.
    SetEXP(playerData->exp);

    // HP has to be in place by now, since SetGuard reads it to work out what a blow would cost.
    SetAttack(0);
    SetGuard(0);
    SetHeal(0);
    attackSupport = guardSupport = 0;
    attackSupportRatio = guardSupportRatio = 1;
    capture = 0;
    battleTurn = 1;
    bonusRatio = 1;
    // These two bonuses are held from the start and can be lost, by losing HP to a blow or by
    // using a monster card. The rest are earned during the battle.
    bonus[content::VictoryBonus::NoDamage] = true;
    bonus[content::VictoryBonus::NoImage] = true;

    for (content::Condition condition : content::kConditions) {
        const std::size_t slot = content::SlotOf(condition);
        conditionObj[slot]->SetConditionTurn(playerData->conditionList[slot]);
        // Darkness hides the monster's status. This can only switch it off; NextTurn works it out
        // afresh after each tick.
        if (ConditionTurn(content::Condition::Darkness) > 0) showStatus = false;
    }
    // The battle counts uses and cool times on these copies. Leaving or losing throws them away,
    // and the run's own deck stays as it was.
    for (const auto& card : playerData->battleDeck) battleDeck.push_back(content::ObjectExtension::DeepClone(*card));
    CreateHandCard();
}

// Types 1 and 2 share the boss music. A type not listed starts no music, so whatever is playing
// goes on.
void BattleManager::BattleMusicSelect() {
    if (!musicManager) return;
    switch (playerData->effectType) {
        case 0: musicManager->BattleMusic(); break;
        case 1:
        case 2: musicManager->BossMusic(); break;
        case 3: musicManager->GodMusic(); break;
        default: break;
    }
}

void BattleManager::CreateHandCard() {
    for (const auto& card : battleDeck) {
        if (!IsBattleCard(*card)) continue;
        BattleCardObj& obj = cardObj(*handArea);
        obj.battleManager = this;
        // The object only points at the card, which battleDeck owns, so a card must outlive the
        // object that shows it.
        obj.battleCard = card.get();
        obj.CardDataLoad();
    }
    handCardsAjuster->HandAreaAjustment();
}

void BattleManager::MonsterAppear() {
    const int id = playerData->id;
    // The id is a direct index into the table: with 50 monsters, 0 to 49 are valid. A missing
    // table is reported the same way, since the battle cannot go on without a monster.
    if (!monsterDatabase || id < 0 || static_cast<std::size_t>(id) >= monsterDatabase->monsters.size())
        throw platform::ContentError("CSV/MonsterData - data: the battle needs monster " + std::to_string(id) +
                                     ", which the table does not have");
    battleMonster->monster = monsterDatabase->monsters[static_cast<std::size_t>(id)];
    // The monster is filled in while its view is still hidden, so no empty names or bars are seen.
    battleMonster->MonsterSet(showStatus);
    enemyView->SetActive(true);
}

// The hand is the list of live children in sibling order, not a list kept apart. The result is a
// separate vector, so callers may move cards to another parent while they walk it.
std::vector<BattleCardObj*> BattleManager::HandCards() const {
    std::vector<BattleCardObj*> cards;
    for (auto& child : handArea->children())
        if (!child->IsDestroyed())
            if (auto* obj = child->GetComponent<BattleCardObj>()) cards.push_back(obj);
    return cards;
}

int BattleManager::ConditionTurn(content::Condition condition) const {
    const auto* counter = conditionObj[content::SlotOf(condition)];
    return counter ? counter->conditionTurn : 0;
}

// Works the totals out from zero each time, so selecting and deselecting cannot drift. The support
// ratio is applied to each card before adding, not to the sum, and heal has no ratio.
void BattleManager::StatusCalc() {
    SetAttack(0);
    SetGuard(0);
    SetHeal(0);
    for (BattleCardObj* obj : HandCards()) {
        if (obj->selectCard != 1) continue;
        const content::BattleCard& card = *obj->battleCard;
        SetAttack(attack + BattleRules::SupportedValue(attackSupportRatio, card.attack));
        SetGuard(guard + BattleRules::SupportedValue(guardSupportRatio, card.guard));
        SetHeal(heal + card.heal);
    }
}

// Takes the cards that are ready, with no turns left to wait; the others keep their state.
void BattleManager::AllSelect() {
    for (BattleCardObj* obj : HandCards())
        if (obj->battleCard->turn == 0) obj->SetSelectCard(1);
    StatusCalc();
}

void BattleManager::AllRemove() {
    for (BattleCardObj* obj : HandCards()) {
        obj->SetSelectCard(0);
        SetAttack(0);
        SetGuard(0);
        SetHeal(0);
    }
}

// A new turn: the counters of the last one go, conditions tick down, the hand is drawn again.
platform::Sequence BattleManager::NextTurn() {
    // The capture is forgotten with the turn, so キャプチャー counts only for a victory in the turn it
    // was played.
    capture = 0;
    SetAttack(0);
    SetGuard(0);
    SetHeal(0);
    attackSupport = guardSupport = 0;
    attackSupportRatio = guardSupportRatio = 1;

    ++battleTurn;
    turnText->text = "Turn " + std::to_string(battleTurn);
    // Switched off and on again so that the clip starts over, even if the banner is still up from
    // before.
    turnPanel->SetActive(false);
    turnPanel->SetActive(true);

    // Poison has already struck this turn, so a poison with 1 turn left still hurts before it
    // falls to 0 here. Counters at 0 stay there.
    for (ConditionObj* counter : conditionObj)
        if (counter->conditionTurn > 0) counter->SetConditionTurn(counter->conditionTurn - 1);
    // Judged after the tick: a Darkness going from 1 to 0 gives the numbers back in this very
    // turn.
    showStatus = ConditionTurn(content::Condition::Darkness) <= 0;

    // The gated monster changes its element with the turn number, which must happen before TurnSet
    // prepares the monster for the new turn.
    if (battleMonster->id == kCaptureGatedMonster) battleMonster->elementType = BattleRules::ShiftingElement(battleTurn);
    battleMonster->TurnSet(showStatus);
    co_await DrawHand();
}

platform::Sequence BattleManager::DrawHand() {
    // The loop waits between cards, so it walks a copy that cannot change under it. Three cards
    // take 3 × 0.2 + 1.0 = 1.6 s at normal speed.
    for (BattleCardObj* obj : std::vector<BattleCardObj*>(tmpAttackedCards)) {
        obj->CardDataLoad();
        co_await platform::Wait(Paced(kDrawEachWait));
        if (soundManager) soundManager->Draw();
        obj->node().SetParent(*handArea);
        obj->node().SetActive(true);
        // The card still carries the selection that sent it to attack; left at 1, it would count
        // in the next totals.
        obj->selectCard = 0;
        obj->CheckCoolTime();
    }
    handCardsAjuster->HandAreaAjustment();
    co_await platform::Wait(Paced(kDrawSortWait));
    if (soundManager) soundManager->Draw();
    SortHand();
    // Selecting opens again only now, when the hand is complete and sorted.
    selectPhase = true;
    buttonArea->SetActive(true);
    tmpAttackedCards.clear();
}

// Ready cards first, then by kind, element and id; equal cards keep their places.
void BattleManager::SortHand() {
    auto cards = HandCards();
    auto key = [](const BattleCardObj* obj) {
        const content::BattleCard& c = *obj->battleCard;
        // Tuples compare from the left, so a ready card with turn 0 comes before a waiting one
        // whatever its kind.
        return std::tuple(c.turn, content::FactsOf(c.cardType).handRank, c.elementNum, c.id);
    };
    std::stable_sort(cards.begin(), cards.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
    // Places are given from the front, so putting a card at position i leaves the positions before
    // it as already settled.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->node().SetSiblingIndex(static_cast<int>(i));
        cards[i]->CheckCoolTime();
    }
}

// Runs once at the end of a turn. A card just played holds its cool time + 1, so this first tick
// only uses up the extra one: cool time 2 becomes 3, then 2, and the card sits out two turns.
void BattleManager::TickCoolTimes() {
    for (const auto& card : battleDeck)
        if (card->turn > 0) --card->turn;
}

void BattleManager::PoisonCheck() {
    if (ConditionTurn(content::Condition::Poison) <= 0) return;
    poisonAlert->SetActive(false);
    poisonAlert->SetActive(true);
    const int hpBefore = hp;
    // Poison sets HP directly and not through SetGuard, so a guard does not soften it and the
    // no-damage bonus is kept.
    hp = BattleRules::PoisonedHP(hp, maxHP);
    RefreshHP();
    // The flash shows only if HP really fell.
    if (impact && hp < hpBefore) impact->HpLost();
}

// The monster's banner, then its attack and its heal.
platform::Sequence BattleManager::EnemyAction() {
    co_await platform::Wait(Paced(kEnemyBannerDelay));
    co_await ShowBanner(*enemyActionPanel);
    enemyActionPanel->SetActive(false);
    // An attack of 0 shows no effect and takes no time; the heal below is treated the same way.
    if (battleMonster->attack != 0) {
        AttackEffectScript& effect = enemyAttackEffectObj(*playerImage);
        effect.damage = battleMonster->attack;
        // Read before SetGuard lowers the guard, as it tells whether there was one when the blow
        // came.
        effect.block = guard > 0;
        const int hpBefore = hp;
        // The blow is taken off the guard, and a rest below zero goes on to HP: guard 5 against
        // attack 8 gives -3, so 3 reach HP.
        SetGuard(guard - battleMonster->attack);
        if (impact) impact->PartyHit(effect, hp < hpBefore);
        co_await platform::Wait(Paced(kEffectWait));
    }
    if (battleMonster->heal != 0) {
        // The monster heals even if its attack has just beaten the party, since the turn looks at
        // the party's HP only after this sequence.
        battleMonster->SetHP(battleMonster->hp + battleMonster->heal);
        AttackEffectScript& effect = enemyHealEffectObj(*enemyImage);
        effect.damage = battleMonster->heal;
        if (impact) impact->MonsterHeal(effect);
        co_await platform::Wait(Paced(kEffectWait));
    }
}

// Nothing of the battle has been written to the player's data at this point, so a retry starts
// from the same HP, deck and conditions.
void BattleManager::GameOver() {
    gameOverPanel->SetActive(true);
    if (musicManager) musicManager->FadeOutMusicF();
}

void BattleManager::BattleRetry() { engine().LoadScreen("Battle"); }

void BattleManager::TitleBack() { engine().LoadScreen("Title"); }

void BattleManager::ReturnBase() {
    // Clears the monster, event and effect type of this battle before the menu loads, so the next
    // battle has to set its own.
    playerData->id = 0;
    playerData->eventKey.clear();
    playerData->effectType = 0;
    engine().LoadScreen("Menu");
}

void BattleManager::ReturnBaseDefeated() {
    // Set before leaving, because the menu is another screen and learns of the defeat only from
    // the player's data.
    playerData->defeatToTell = true;
    ReturnBase();
}

void BattleManager::ShowReturnPanel() {
    if (soundManager) soundManager->Select();
    returnPanel->SetActive(true);
}

void BattleManager::CloseReturnPanel() { returnPanel->SetActive(false); }

// Leaves without a result: HP, deck and conditions in the player's data are still those from
// before the battle.
void BattleManager::QuickReturn() {
    playerData->eventKey.clear();
    ShowInterstitial();
    ReturnBase();
}

// The screen change does not wait for the advertisement; with none loaded nothing shows.
void BattleManager::ShowInterstitial() {
    if (advertising) advertising->interstitialShow();
}

void BattleManager::ShowDeck() {
    if (deckListPanel) deckListPanel->Open();
}

// The battle's card panel only shows a card: moving a battle copy between the run's deck and
// repository would change the run before the battle is decided.
void BattleManager::ShowCardInfo(content::BattleCard& card) {
    if (!cardInfoPanel) return;
    cardInfoPanel->LoadCardData(card);
    // Hidden after the card is loaded, so that loading cannot bring the buttons back.
    cardInfoPanel->deckInButton->node().SetActive(false);
    cardInfoPanel->repositoryInButton->node().SetActive(false);
}

// The turn goes on hitting until this is 0, so each hit must take its card out of the row or the
// turn would never end.
int BattleManager::AttackAreaCount() const {
    int count = 0;
    for (auto& child : attackCards->children())
        if (!child->IsDestroyed()) ++count;
    return count;
}

void BattleManager::AttackStart() { StartSequence(Turn()); }

// One turn, from 攻撃！ to the next selection or the end of the battle.
platform::Sequence BattleManager::Turn() {
    // The whole chain is awaited in order, so a step sees the final numbers of the one before. A
    // defeat or victory returns early and leaves out the tick, the poison and the new hand.
    co_await PlayerAction();
    // The monster's HP is judged only once every selected card has hit.
    if (!MonsterSurvives()) {
        co_await Victory();
        co_return;
    }
    co_await EnemyAction();
    // HP may be below zero here, which is why the test is not for exactly zero.
    if (hp <= 0) {
        GameOver();
        co_return;
    }
    // The cool times of the cards just played tick first, then poison strikes, and NextTurn lowers
    // the conditions last.
    TickCoolTimes();
    PoisonCheck();
    co_await NextTurn();
}

// The selected cards go up to the attack row under the player's banner; once it has gone they
// heal and guard, then hit one by one in the order they stood in the hand.
platform::Sequence BattleManager::PlayerAction() {
    PutUpSelectedCards();
    // Counted after the cards have moved up. With none selected the banner, support and hits are
    // left out, but the two short waits pass and the monster still acts.
    const bool cardsAct = AttackAreaCount() > 0;
    // The banner's end is kept and awaited further down, so the two waits of 0.25 s run inside its
    // clip of 1 s and add nothing to the turn.
    std::optional<platform::ClipEnd> bannerEnd;
    if (cardsAct) bannerEnd = ShowBanner(*playerActionPanel);
    co_await platform::Wait(Paced(kSortDelay));
    // The layout has placed the cards by now. It goes off so that reversing the row, lifting a
    // card and taking cards out do not move the others; it comes back on after the last hit.
    attackCardsLayout->layoutEnabled = false;
    co_await platform::Wait(Paced(kAttackOrderDelay));
    if (cardsAct) {
        StandInHandOrder();
        co_await *bannerEnd;
        playerActionPanel->SetActive(false);
        co_await SupportAction();
        while (AttackAreaCount() > 0) co_await Hit();
    }
    attackCardsLayout->layoutEnabled = true;
}

// The selected cards leave the hand for the attack row, and wait out their cool time from now.
void BattleManager::PutUpSelectedCards() {
    selectPhase = false;
    buttonArea->SetActive(false);
    std::vector<BattleCardObj*> selected;
    for (BattleCardObj* obj : HandCards()) {
        if (obj->selectCard != 1) continue;
        // One more than the cool time, because TickCoolTimes takes 1 off at the end of this same
        // turn: a cool time of 0 gives 1, then 0, and the card is ready in the next hand.
        obj->battleCard->turn = obj->battleCard->coolTime + 1;
        selected.push_back(obj);
    }
    for (BattleCardObj* obj : selected) {
        obj->node().SetParent(*attackCards);
        if (platform::Node* mark = obj->node().FindChild("SelectImage")) mark->SetActive(false);
    }
}

// A hit always takes the last card, so reversing the row makes the cards attack in the order
// they stood in the hand, whatever the order they were selected in.
void BattleManager::StandInHandOrder() {
    const int count = AttackAreaCount();
    // Each step sends the first card to the last unsettled place. A B C becomes B C A, then C B A,
    // so A, first in the hand, is now last and hits first. With one card or none the loop does not
    // run.
    for (int i = 0; i <= count - 2; ++i) attackCards->Child(0)->SetSiblingIndex(count - 1 - i);
}

platform::Sequence BattleManager::SupportAction() {
    if (heal > 0) {
        // Bleeding cancels the heal but not its effect, which shows 0 and takes its usual time.
        const int amount = ConditionTurn(content::Condition::Bleeding) > 0 ? 0 : heal;
        // SetHP stops at the maximum while the effect shows the full amount: 90 + 30 with a
        // maximum of 100 gives 100 HP and a 30 on the screen.
        SetHP(hp + amount);
        AttackEffectScript& effect = healEffectObj(*playerImage);
        effect.damage = amount;
        if (impact) impact->PartyHeal(effect);
        co_await platform::Wait(Paced(kEffectWait));
    }
    if (guard > 0) {
        // Weakness halves the guard in whole numbers, so 7 becomes 3. It happens once, before the
        // effect reads the guard and before the monster strikes.
        if (ConditionTurn(content::Condition::Weakness) > 0) SetGuard(guard / 2);
        AttackEffectScript& effect = guardEffectObj(*playerImage);
        effect.damage = guard;
        if (impact) impact->PartyGuard(effect);
        co_await platform::Wait(Paced(kEffectWait));
    }
}

// The last card of the attack row hits, and leaves the row when its hit has played.
platform::Sequence BattleManager::Hit() {
    const int count = AttackAreaCount();
    platform::Node* last = attackCards->Child(static_cast<std::size_t>(count - 1));
    attackCard = last->GetComponent<BattleCardObj>();
    last->position.y += kAttackLift;
    attackedBattleCard = attackCard->battleCard;
    AttackEffectScript& effect = AttackCreate(*attackedBattleCard);
    // The next card waits for this effect's clip, so its length sets the pace of the hits.
    co_await platform::ClipEnd(*effect.node().GetComponent<platform::Animator>());
    DestroyAttackedCard();
}

AttackEffectScript& BattleManager::AttackCreate(content::BattleCard& card) {
    // Counted as the hit begins; DestroyAttackedCard compares the count with the card's maximum
    // afterwards.
    ++card.useCount;
    AttackEffectScript& effect =
        attackEffects[static_cast<std::size_t>(BattleRules::AttackEffectSlot(card.elementType))](*enemyImage);
    effect.critical = CriticalCalc(card.elementType);
    effect.regist = RegistCalc(card.elementType);
    // Critical and resisted have to be set first, as the damage is worked out from them together
    // with the support ratio and Paralysis.
    effect.damage = BattleRules::HitDamage(attackSupportRatio, card.attack, effect.critical, effect.regist,
                                           ConditionTurn(content::Condition::Paralysis) > 0);
    // The card is recognised by its name in the card data, so renaming it there would end
    // captures.
    if (card.cardName == "キャプチャー") capture = 1;
    effect.block = battleMonster->guard > 0;
    // The hit reaches the monster through its guard alone; block is read just before, while the
    // old guard still stands.
    battleMonster->SetGuard(battleMonster->guard - effect.damage);
    if (card.cardType == content::CardKind::Monster) bonus[content::VictoryBonus::NoImage] = false;
    if (effect.critical) bonus[content::VictoryBonus::HitWeakness] = true;
    // Comes last, when the effect's damage and flags are final, since the display is chosen from
    // them.
    if (impact) impact->MonsterHit(effect, battleMonster->maxHP, attackCard ? &attackCard->node() : nullptr);
    return effect;
}

bool BattleManager::CriticalCalc(content::Element cardElement) const {
    return BattleRules::CriticalCalc(battleMonster->elementType, cardElement);
}

bool BattleManager::RegistCalc(content::Element cardElement) const {
    return BattleRules::RegistCalc(battleMonster->elementType, cardElement);
}

void BattleManager::DestroyAttackedCard() {
    if (!attackCard) return;
    // Leaving the row is what lowers AttackAreaCount and lets the next card become the last child.
    attackCard->node().SetParent(*attackCards->parent());
    attackCard->node().SetActive(false);
    content::BattleCard& card = *attackCard->battleCard;
    // A used-up card is not put on the list, so its object stays hidden and never returns to the
    // hand. The count was raised at the hit, so from a start of 0 a maximum of 0 is never met and
    // sets no limit.
    if (card.useCount == card.maxUseCount)
        RetireFromDeck(card);
    else
        tmpAttackedCards.push_back(attackCard);
}

void BattleManager::RetireFromDeck(content::BattleCard& card) {
    auto it = std::find_if(battleDeck.begin(), battleDeck.end(), [&](const auto& c) { return c.get() == &card; });
    if (it == battleDeck.end()) return;
    // The card is moved aside and not destroyed, because its hidden object and attackedBattleCard
    // still point at it.
    usedUpCards.push_back(std::move(*it));
    battleDeck.erase(it);
}

// The capture-gated monster stays however low its HP, until キャプチャー was among the cards.
bool BattleManager::MonsterSurvives() const {
    // With HP at -5 and no capture this turn the gated monster still stands; with the capture
    // played it falls. The capture alone does not beat it while its HP is above 0.
    const bool gated = battleMonster->id == kCaptureGatedMonster && capture != 1;
    return battleMonster->hp > 0 || gated;
}

// The bonuses are judged at the last hit; the monster falls a moment later, then the result.
platform::Sequence BattleManager::Victory() {
    // Only a hit that lands on exactly 0 counts; a monster left at -3 gives no bonus. The bonuses
    // must all be set before EnemyDead, which turns them into the reward ratio.
    if (battleMonster->hp == 0) bonus[content::VictoryBonus::JustKill] = true;
    if (battleTurn == 1) bonus[content::VictoryBonus::OneTurnKill] = true;
    if (battleTurn >= 10) bonus[content::VictoryBonus::LongFight] = true;
    DeadlyCheck();
    if (ConditionTurn(content::Condition::BattleBonus) > 0) bonus[content::VictoryBonus::BattleBonus] = true;
    co_await platform::Wait(Paced(kVictoryDelay));
    EnemyDead();
    co_await platform::Wait(Paced(kResultDelay));
    BattleResultShow();
}

void BattleManager::DeadlyCheck() {
    if (BattleRules::NearlyDead(hp, maxHP)) bonus[content::VictoryBonus::NearlyDead] = true;
}

void BattleManager::EnemyDead() {
    if (soundManager) soundManager->Dead();
    battleEnd = true;
    if (musicManager) musicManager->FadeOutMusicF();
    // Needs the monster's picture while its view is still shown, so it comes before the view is
    // switched off.
    if (impact) impact->MonsterDeath();
    enemyView->SetActive(false);
    // The rewards are granted from here on; an early return now would keep them and drop the
    // rest of the write-back, so the way out is the result panel.
    returnButton->SetActive(false);
    // The panel may have been opened during the last hits, and its button would still leave the
    // battle.
    returnPanel->SetActive(false);
    // Worked out before ExpCalc, which scales both the experience and the fragments by it.
    bonusRatio = BattleRules::BonusRatio(bonus);
    battleResultPanel->levelUp = ExpCalc();
    DropCalc();
}

bool BattleManager::ExpCalc() {
    const int levelBefore = playerData->level;
    // EXP is given the new total and not the gain: 40 held and 30 won pass 70.
    playerData->EXP(playerData->exp + BattleRules::Scaled(bonusRatio, battleMonster->exp));
    const int fragments = BattleRules::Scaled(bonusRatio, battleMonster->rank);
    // The order has to match the index RewardFragment returns: fire, water, earth, wind.
    int* const counters[] = {&playerData->fireElement, &playerData->waterElement, &playerData->earthElement,
                             &playerData->windElement};
    *counters[BattleRules::RewardFragment(battleMonster->elementType)] += fragments;
    return playerData->level > levelBefore;
}

void BattleManager::DropCalc() {
    // The drop's type tells whether there is one, so it is emptied first and set only after a
    // capture.
    battleResultPanel->dropItemType.reset();
    if (capture != 1) return;
    battleResultPanel->dropItemType = content::CardKind::Monster;
    battleResultPanel->dropItemID = playerData->id;
}

void BattleManager::BattleResultShow() {
    // A victory leaves the turn before its own tick, so the cool times are ticked here instead.
    TickCoolTimes();
    ReturnHand();
    battleResultPanel->bonus = bonus;
    battleResultPanel->GetEnemiesData(*battleMonster);
    // Shown only after the bonuses and the monster's data are in the panel.
    battleResultPanel->node().SetActive(true);

    playerData->hp = hp;
    // Moving the list hands over the ownership and leaves the cards where they are, so the hand's
    // objects still point at valid ones.
    playerData->battleDeck = std::move(battleDeck);
    playerData->DeckCostCheck();  // used-up items left the deck
    battleDeck.clear();
    deckWrittenBack = true;
    // The conditions go back with the turns they had in the last turn, since NextTurn, which
    // lowers them, does not run after a victory.
    for (content::Condition condition : content::kConditions)
        playerData->conditionList[content::SlotOf(condition)] = ConditionTurn(condition);
}

// Puts the played cards back as DrawHand does, but at once, without waits, sounds or sorting, as
// the result panel is about to cover the hand.
void BattleManager::ReturnHand() {
    for (BattleCardObj* obj : tmpAttackedCards) {
        obj->node().SetParent(*handArea);
        obj->node().SetActive(true);
        obj->selectCard = 0;
        obj->CheckCoolTime();
    }
    handCardsAjuster->HandAreaAjustment();
    for (BattleCardObj* obj : HandCards()) obj->CheckCoolTime();
    tmpAttackedCards.clear();
}

void BattleManager::SetHP(int value) {
    // Capped from above only; a value below zero is kept, and RefreshHP shows it as 0.
    hp = std::min(value, maxHP);
    RefreshHP();
}

void BattleManager::RefreshHP() {
    // HP runs on below zero during the battle (an overkill is counted), but no one is shown
    // with less than none.
    const int shown = std::max(hp, 0);
    hpSlider->maxValue = static_cast<float>(maxHP);
    hpSlider->value = static_cast<float>(shown);
    hpText->text = std::to_string(shown) + " / " + std::to_string(maxHP);
}

void BattleManager::SetEXP(int value) {
    // Adds the value and takes the maximum off once at most: 80 + 30 with a maximum of 100 leaves
    // 10, while exactly 100 stays as a full bar.
    exp += value;
    if (exp > maxExp) exp -= maxExp;
    RefreshEXP();
}

void BattleManager::RefreshEXP() {
    expSlider->maxValue = static_cast<float>(maxExp);
    expSlider->value = static_cast<float>(exp);
    expText->text = std::to_string(exp) + " / " + std::to_string(maxExp);
}

void BattleManager::SetAttack(int value) {
    // Kept at zero or above, so a negative card value cannot show a total below 0.
    attack = std::max(value, 0);
    attackText->text = std::to_string(attack);
}

void BattleManager::SetHeal(int value) {
    heal = std::max(value, 0);
    healText->text = std::to_string(heal);
}

// A guard driven below zero by the monster's attack passes the rest on to HP, and the
// no-damage bonus is lost; a guard of exactly zero costs nothing.
void BattleManager::SetGuard(int value) {
    const auto result = BattleRules::AbsorbWithGuard(value, hp, maxHP);
    // HP and the bonus are touched only when something got through, so setting a guard of 0 or
    // more costs nothing.
    if (result.hpLost) {
        hp = result.hp;
        RefreshHP();
        bonus[content::VictoryBonus::NoDamage] = false;
    }
    guard = result.guard;
    guardText->text = std::to_string(guard);
}

// The value 1 switches the support on and anything else switches it off. The totals on show do not
// follow until StatusCalc runs again, but AttackCreate uses the ratio directly.
void BattleManager::AttackSupport(int value) {
    attackSupport = value;
    attackSupportRatio = value == 1 ? BattleRules::kAttackSupportRatio : 1.0f;
}

void BattleManager::GuardSupport(int value) {
    guardSupport = value;
    guardSupportRatio = value == 1 ? BattleRules::kGuardSupportRatio : 1.0f;
}

nlohmann::ordered_json BattleManager::StateJson() const {
    nlohmann::ordered_json j;
    j["battleTurn"] = battleTurn;
    // The raw HP, which may be below zero, where the bar shows no less than 0.
    j["hp"] = hp;
    j["maxHP"] = maxHP;
    j["attack"] = attack;
    j["guard"] = guard;
    j["heal"] = heal;
    j["selectPhase"] = selectPhase;
    j["battleEnd"] = battleEnd;
    j["showStatus"] = showStatus;
    j["capture"] = capture;
    j["bonus"] = bonus.Flags();
    // The monster's part is left out if there is no monster component, so a reader has to allow
    // for its absence.
    if (battleMonster) {
        j["monster"] = {{"id", battleMonster->id},     {"hp", battleMonster->hp},
                        {"attack", battleMonster->attack}, {"guard", battleMonster->guard},
                        {"heal", battleMonster->heal}, {"elementType", content::ElementText(battleMonster->elementType)},
                        {"actionTurn", battleMonster->actionTurn}};
    }
    return j;
}

}  // namespace battle

/*
 * Plays battles turn by turn and checks their timing, the rules applied in each turn, and the ways
 * out of a fight: victory, defeat, retry and return. Most tests set the monster row, the
 * conditions and the deck on the run, call StartBattle, and then either play whole turns with
 * PlayTurn or measure single steps with SecondsUntil. Each such measurement starts at the frame
 * where the one before it stopped, so the order of those lines is part of the test. The battle
 * works on its own HP, deck and counters and hands them to the run only after a victory, which is
 * why several tests compare the two.
 */
#include "BattleTestSupport.h"

#include "battle/ConditionObj.h"
#include "cards/CardInfoPanel.h"
#include "content/BattleItemCardDatabase.h"
#include "platform/LayoutGroup.h"
#include "settings/PlayerSettings.h"

namespace battle::test {
namespace {

using content::ActionData;

// Far less than a frame of about 0.0167 s, so a step that comes even one frame early or late
// fails. The waits measured at normal speed are whole numbers of frames, such as 0.25 s = 15 and
// 0.2 s = 12.
constexpr double kFrameTolerance = 1e-4;

class TurnCycleTest : public BattleFixture {
protected:
    void OneCardDeck(std::unique_ptr<content::BattleCard> card) {
        std::vector<std::unique_ptr<content::BattleCard>> deck;
        deck.push_back(std::move(card));
        Deck(std::move(deck));
    }
    // A null node counts as inactive, and so does a node whose parent is switched off.
    bool Active(platform::Node* node) const { return node && node->ActiveInHierarchy(); }
    double Now() const { return test.engine->Time(); }
};

TEST_F(TurnCycleTest, WithNothingSelectedTheMonsterBannerFollowsOneSecondAfterTheButton) {
    BattleFixture::Dummy();
    OneCardDeck(Card("拳", 5));
    auto& battle = StartBattle();
    // TapAt stops right after the finger lifts and runs no further frame, so the first wait is
    // measured from the tap itself.
    TapAt("AttackStart");
    EXPECT_NEAR(SecondsUntil([&] { return !battle.attackCardsLayout->layoutEnabled; }), 0.25, kFrameTolerance);
    // 0.25 s until the layout is released plus 0.75 s here make up the one second in the test's
    // name.
    EXPECT_NEAR(SecondsUntil([&] { return Active(battle.enemyActionPanel); }), 0.75, kFrameTolerance);
    EXPECT_FALSE(Active(battle.playerActionPanel));
    // With no card chosen nothing may have hit the monster.
    EXPECT_EQ(battle.battleMonster->hp, 1000);
}

// Every wait of a turn, measured from the step before it, as the turn is played.
TEST_F(TurnCycleTest, EveryStepOfATurnWaitsItsTime) {
    BattleFixture::Dummy();
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(Card("盾", 1, 5, 5));
    deck.push_back(Card("拳", 2));
    Deck(std::move(deck));
    // A round value to heal from; the shield's heal of 5 must turn it into 105.
    run().hp = 100;
    auto& battle = StartBattle();
    Select({"盾", "拳"});
    TapAt("AttackStart");
    EXPECT_NEAR(SecondsUntil([&] { return !battle.attackCardsLayout->layoutEnabled; }), 0.25, kFrameTolerance);
    // The reversal puts the first hand card last, where the hits are taken from.
    EXPECT_NEAR(SecondsUntil([&] { return battle.attackCards->Child(1)->GetComponent<BattleCardObj>()->battleCard->cardName == "盾"; }),
                0.25, kFrameTolerance);
    // A result above 0 also shows that the banner was up when the wait began: SecondsUntil returns
    // 0 if the condition already holds and -1 if it never does.
    ASSERT_GT(SecondsUntil([&] { return !Active(battle.playerActionPanel); }), 0);
    // Heal, then guard, one second each, then the first hit.
    EXPECT_EQ(battle.hp, 100 + 5);
    EXPECT_NEAR(SecondsUntil([&] { return battle.enemyImage->FindChild("attackEffect") != nullptr; }), 2.0,
                kFrameTolerance);
    // The last hit ends; the monster's banner comes half a second later.
    ASSERT_GT(SecondsUntil([&] { return battle.attackCardsLayout->layoutEnabled; }), 0);
    EXPECT_NEAR(SecondsUntil([&] { return Active(battle.enemyActionPanel); }), 0.5, kFrameTolerance);
    // The banner hands over to the monster; with nothing to do it ends the turn at once, and
    // the used cards come back one by one, 0.2 s apart, then the hand is sorted after 1 s.
    ASSERT_GT(SecondsUntil([&] { return !Active(battle.enemyActionPanel); }), 0);
    // The turn number has already moved on, while the used cards are still on their way back to
    // the hand.
    EXPECT_EQ(battle.battleTurn, 2);
    EXPECT_NEAR(SecondsUntil([&] { return battle.HandCards().size() == 1; }), 0.2, kFrameTolerance);
    EXPECT_NEAR(SecondsUntil([&] { return battle.HandCards().size() == 2; }), 0.2, kFrameTolerance);
    EXPECT_NEAR(SecondsUntil([&] { return battle.selectPhase; }), 1.0, kFrameTolerance);
    EXPECT_TRUE(battle.buttonArea->activeSelf());
}

// What the player sees and hears change frame by frame, with the game time it changed at.
struct BattleEvent {
    // Counted from the first frame after the battle screen was loaded, so battles played one after
    // another can be compared.
    double time;
    std::string what;
};

// The same seeded battle at every speed: the same events in the same order, ending the same
// way, each coming at 1, 1/2 or 1/4 of its time, within a frame per wait before it.
TEST_F(TurnCycleTest, BattleSpeedRunsTheSameBattleFaster) {
    auto playBattle = [&](int speed) {
        settings::PlayerSettings::instance->SetBattleSpeed(speed);
        // The new run comes before the monster and the deck, because it would wipe both the chosen
        // monster id and the cards.
        run().NewGameData();
        // The four actions mix attack, guard and heal, so the event log covers more than plain
        // hits.
        SetMonster(kTestMonster, "火", 30, {{{6, 0, 0}, {0, 4, 0}, {0, 0, 3}, {5, 2, 0}}});
        std::vector<std::unique_ptr<content::BattleCard>> deck;
        deck.push_back(Card("拳", 7));
        deck.push_back(Card("盾", 0, 3, 2, "無", 1));
        Deck(std::move(deck));
        test.engine->LoadScreen("Battle");
        test.Frames(1);
        manager = test.engine->ScreenRoot().GetComponentInChildren<BattleManager>();
        const double start = Now();
        // The backend's counter runs on across battles, so each log counts from its own starting
        // value.
        const int effectsBefore = test.backend().effect.playCount;
        std::vector<BattleEvent> events;
        std::string last;
        // At most 120 s of game time, in case a battle never comes to its end.
        for (int frame = 0; frame < 60 * 120; ++frame) {
            BattleManager& b = *manager;
            // Joins the whole visible state into one string. Several changes within the same frame
            // make one event, and a frame without any change makes none.
            const std::string now =
                "turn " + std::to_string(b.battleTurn) + " hp " + std::to_string(b.hp) + " monster " +
                std::to_string(b.battleMonster->hp) + " effect " + test.backend().effect.clip.path + "#" +
                std::to_string(test.backend().effect.playCount - effectsBefore) + (Active(b.playerActionPanel) ? " player" : "") +
                (Active(b.enemyActionPanel) ? " enemy" : "") + (b.selectPhase && b.buttonArea->activeSelf() ? " select" : "") +
                (b.battleEnd ? " end" : "") + (Active(&b.battleResultPanel->node()) ? " result" : "");
            // The assignment inside the braces stores the new state as the last one and logs it at
            // the same time.
            if (now != last) events.push_back({Now() - start, last = now});
            if (b.selectPhase && b.buttonArea->activeSelf()) {
                // Called directly instead of tapped, so that this loop alone decides how many
                // frames pass. It comes after the logging, so the open selection is recorded
                // first.
                b.AllSelect();
                b.AttackStart();
            }
            // Stops once the deck is with the run and the result panel has finished; before that,
            // events could still be added.
            if (b.deckWrittenBack && !b.battleResultPanel->HasRunningSequences()) break;
            test.engine->Frame(kFrame);
        }
        return events;
    };
    const auto normal = playBattle(1);
    // Two nearly empty logs would also be equal, so the battle has to have produced something to
    // compare.
    ASSERT_GT(normal.size(), 10u);
    EXPECT_NE(normal.back().what.find("result"), std::string::npos) << "the battle was won";
    for (int speed : {2, 4}) {
        SCOPED_TRACE(speed);
        const auto fast = playBattle(speed);
        // Equal lengths are required before the loop below uses one index for both logs.
        ASSERT_EQ(fast.size(), normal.size());
        for (std::size_t i = 0; i < fast.size(); ++i) {
            EXPECT_EQ(fast[i].what, normal[i].what) << i;
            // A shortened wait still ends on a whole frame: 0.25 s at speed 4 is 3.75 frames and
            // takes 4. Such roundings add up, so event i may be off by i + 1 frames.
            EXPECT_NEAR(fast[i].time, normal[i].time / speed, (static_cast<double>(i) + 1) * kFrame) << fast[i].what;
        }
        EXPECT_NEAR(fast.back().time, normal.back().time / speed, normal.size() * kFrame);
    }
    // Puts back the normal speed, at which the fixed waits in the other tests are measured.
    settings::PlayerSettings::instance->SetBattleSpeed(1);
}

TEST_F(TurnCycleTest, KillingTurnLeadsToVictoryThenTheResultPanel) {
    BattleFixture::Dummy("無", 3);
    OneCardDeck(Card("拳", 5));
    auto& battle = StartBattle();
    Tap("拳");
    TapButton("AttackStart");
    // The layout is released for the attack and comes back after the last hit, which gives the
    // next measurement its exact start.
    ASSERT_GT(SecondsUntil([&] { return !battle.attackCardsLayout->layoutEnabled; }), 0);
    ASSERT_GT(SecondsUntil([&] { return battle.attackCardsLayout->layoutEnabled; }), 0);
    // A kill is followed by the end of the battle after 0.2 s, sooner than the 0.5 s after which a
    // living monster's banner would appear.
    EXPECT_NEAR(SecondsUntil([&] { return battle.battleEnd; }), 0.2, kFrameTolerance);
    EXPECT_FALSE(Active(battle.enemyView));
    EXPECT_NEAR(SecondsUntil([&] { return Active(&battle.battleResultPanel->node()); }), 1.0, kFrameTolerance);
}

// Between the kill and the write-back the run's deck is not the battle's: the card panel
// offers no trash button that would find nothing to throw away.
TEST_F(TurnCycleTest, TheCardPanelOffersTheTrashOnlyOnceTheDeckIsWrittenBack) {
    BattleFixture::Dummy("無", 3);
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(Card("拳", 5));
    // The item stays unused in the fight, so it is still the last card once the deck has been
    // written back.
    deck.push_back(content::ObjectExtension::DeepClone(content::BattleItemCardDatabase::instance->cards.at(0)));
    Deck(std::move(deck));
    auto& battle = StartBattle();
    Tap("拳");
    TapButton("AttackStart");
    ASSERT_TRUE(Until([&] { return battle.battleEnd; }, 20));
    auto& panel = *battle.cardInfoPanel;
    // Looks the card up when called, which is after the write-back, so the panel gets the card
    // from the run's deck of that moment.
    auto item = [&]() -> content::BattleCard& { return *run().battleDeck.back(); };
    // This one is the battle's own card, since the run does not have the result of the fight yet.
    panel.LoadCardData(*battle.battleDeck.back());
    EXPECT_FALSE(panel.trashButton->node().activeSelf()) << "the kill is not yet the write-back";
    ASSERT_TRUE(Until([&] { return Active(&battle.battleResultPanel->node()); }, 2));
    panel.LoadCardData(item());
    EXPECT_TRUE(panel.trashButton->node().activeSelf());
    // Even a battle item offers no use here, as the fight is over.
    EXPECT_FALSE(panel.useButton->node().activeSelf());
}

TEST_F(TurnCycleTest, MonsterPlaysItsFourActionsInACycle) {
    SetMonster(kTestMonster, "無", 1000, {{{10, 0, 0}, {0, 20, 0}, {0, 0, 15}, {30, 5, 0}}});
    // No card is chosen in any turn, so the monster stays at full HP throughout.
    OneCardDeck(Card("拳", 0));
    auto& battle = StartBattle();
    // The fifth entry repeats the first: after four actions the cycle starts again.
    const ActionData expected[] = {{10, 0, 0}, {0, 20, 0}, {0, 0, 15}, {30, 5, 0}, {10, 0, 0}};
    for (int turn = 1; turn <= 5; ++turn) {
        SCOPED_TRACE(turn);
        EXPECT_EQ(battle.battleTurn, turn);
        const auto& m = *battle.battleMonster;
        // The monster's values for the coming action are already set while the player is choosing
        // cards. The extra parentheses keep the commas inside the braces from being read as
        // separate macro arguments.
        EXPECT_EQ((ActionData{m.attack, m.guard, m.heal}), expected[turn - 1]);
        EXPECT_EQ(TextOf("BattleManager/enemyView/attackText"), std::to_string(expected[turn - 1].attack));
        PlayTurn();
    }
    EXPECT_EQ(battle.battleMonster->hp, 1000);  // the heal of turn 3 met full HP
}

// Only what exceeds the guard costs HP: 30 - 30 = 0 and 30 - 29 = 1. A hit blocked completely
// keeps the no-damage bonus, and a single lost point ends it.
TEST_F(TurnCycleTest, MonsterAttackMeetsTheGuardFirst) {
    struct Case {
        int guard;
        int hpLost;
        bool noDamageBonus;
    } cases[] = {{30, 0, true}, {29, 1, false}, {0, 30, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guard);
        SetMonster(kTestMonster, "無", 1000, {{{30, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
        OneCardDeck(Card("盾", 0, c.guard));
        auto& battle = StartBattle();
        // Read from the new battle, which takes its HP from the run; the unfinished fight of the
        // case before left the run as it was.
        const int before = battle.hp;
        Tap("盾");
        PlayTurn();
        EXPECT_EQ(battle.hp, before - c.hpLost);
        EXPECT_EQ(battle.bonus[content::VictoryBonus::NoDamage], c.noDamageBonus);
    }
}

// The tenth is cut to a whole number: 25 loses 2 and 9 loses nothing, so poison takes no HP from a
// player below 10.
TEST_F(TurnCycleTest, PoisonTakesATenthAtEachTurnEnd) {
    struct Case {
        int hp;
        int after;
    } cases[] = {{9, 9}, {25, 23}, {100, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        BattleFixture::Dummy();
        run().hp = c.hp;
        run().conditionList[content::SlotOf(content::Condition::Poison)] = 5;
        OneCardDeck(Card("拳", 0));
        auto& battle = StartBattle();
        PlayTurn();
        EXPECT_EQ(battle.hp, c.after);
        // Poison is not a hit by the monster and must leave the bonus untouched.
        EXPECT_TRUE(battle.bonus[content::VictoryBonus::NoDamage]);
    }
}

// Darkness at 2 covers turns 1 and 2, so the monster's numbers return in turn 3. Weakness at 3
// still shows a 1 in that turn, and its counter disappears in turn 4, when it reaches 0.
TEST_F(TurnCycleTest, ConditionCountersTickAtEachTurnStartAndDarknessHidesTheMonster) {
    BattleFixture::Dummy();
    run().conditionList[content::SlotOf(content::Condition::Darkness)] = 2;
    run().conditionList[content::SlotOf(content::Condition::Weakness)] = 3;
    OneCardDeck(Card("拳", 0));
    auto& battle = StartBattle();
    auto* weakness = battle.conditionObj[content::SlotOf(content::Condition::Weakness)];
    platform::Node& monsterHp = battle.battleMonster->hpText->node();
    struct Turn {
        int weakness;
        bool counterShown;
        bool monsterNumbersShown;
    } turns[] = {{3, true, false}, {2, true, false}, {1, true, true}, {0, false, true}};
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t + 1);
        EXPECT_EQ(weakness->conditionTurn, turns[t].weakness);
        EXPECT_EQ(weakness->node().activeSelf(), turns[t].counterShown);
        EXPECT_EQ(monsterHp.activeSelf(), turns[t].monsterNumbersShown);
        // The bar stays visible in darkness; only the number is hidden.
        EXPECT_EQ(battle.battleMonster->hpSlider->node().activeSelf(), true);
        PlayTurn();
    }
}

// With a cool time of 2, a card used in turn 1 is out for turns 2 and 3 and can be chosen again in
// turn 4. The counter is set one higher than the cool time at the attack, and the end of that same
// turn already takes one off.
TEST_F(TurnCycleTest, CoolTimeKeepsACardOutForItsTurns) {
    BattleFixture::Dummy();
    OneCardDeck(Card("大剣", 1, 0, 0, "無", 2));
    StartBattle();
    Tap("大剣");
    PlayTurn();
    struct Turn {
        const char* shown;
        bool selectable;
    } turns[] = {{"2 ターン", false}, {"1 ターン", false}, {"", true}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.shown);
        BattleCardObj& card = HandCard("大剣");
        EXPECT_EQ(card.turnImage->activeSelf(), !t.selectable);
        if (!t.selectable) {
            EXPECT_EQ(card.turnImage->Child(0)->GetComponent<platform::Text>()->text, t.shown);
        }
        // Tapped in each state, since a resting card has to ignore the tap as well as show its
        // label.
        Tap("大剣");
        EXPECT_EQ(card.selectCard, t.selectable ? 1 : 0);
        // Nothing is selected, so this turn does no more than let the cool time run down.
        if (!t.selectable) PlayTurn();
    }
}

TEST_F(TurnCycleTest, DefeatWritesNothingAndRetryStartsTheSameFight) {
    SetMonster(kTestMonster, "無", 1000, {{{500, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(Card("爆弾", 3, 0, 0, "無", 1, 1));
    Deck(std::move(deck));
    run().conditionList[content::SlotOf(content::Condition::Poison)] = 3;
    // Taken after the deck and the poison are set and before the battle starts, so any trace of
    // the lost fight in the run would show up as a difference.
    const auto before = run().StateJson();
    auto& battle = StartBattle();
    Tap("爆弾");
    PlayTurn();
    ASSERT_TRUE(battle.gameOverPanel->activeSelf());
    EXPECT_LE(battle.hp, 0);
    EXPECT_EQ(run().StateJson(), before);

    TapButton("BattleRetry");
    test.Frames(1);
    EXPECT_EQ(test.engine->CurrentScreen(), "Battle");
    // StartBattle loads the screen once more and finds the new manager; the reference from the
    // lost fight must not be used any longer.
    auto& again = StartBattle();
    EXPECT_EQ(again.hp, before["hp"].get<int>());
    ASSERT_EQ(again.HandCards().size(), 1u);
    // The card's single use was spent in the lost fight, but the retry starts from the run's deck,
    // where it is still unspent.
    EXPECT_EQ(again.HandCards()[0]->battleCard->useCount, 0);
    EXPECT_EQ(again.ConditionTurn(content::Condition::Poison), 3);
}

TEST_F(TurnCycleTest, GameOverPanelLeavesForTitleOrBaseCamp) {
    struct Case {
        const char* button;
        const char* screen;
    } cases[] = {{"TitleBack", "Title"}, {"ReturnBase", "Menu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        SetMonster(kTestMonster, "無", 1000, {{{500, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
        OneCardDeck(Card("拳", 1));
        // Set for each case to a value other than 0, so that it can be seen which way out clears
        // it: the return to the base does, the way to the title does not.
        run().effectType = 1;
        auto& battle = StartBattle();
        PlayTurn();
        // The battle's own HP does go below zero; only the text and the bar stop at 0.
        EXPECT_LT(battle.hp, 0);
        EXPECT_EQ(battle.hpText->text, "0 / " + std::to_string(battle.maxHP)) << "no HP below zero is shown";
        EXPECT_FLOAT_EQ(battle.hpSlider->value, 0);
        TapButton(c.button);
        test.Frames(1);
        EXPECT_EQ(test.engine->CurrentScreen(), c.screen);
        EXPECT_EQ(run().effectType, std::string(c.button) == "ReturnBase" ? 0 : 1);
    }
}

TEST_F(TurnCycleTest, ReturnButtonIsAbsentInTheFirstAndHolyDungeons) {
    struct Case {
        const char* dungeon;
        bool shown;
    } cases[] = {{"First", false}, {"Hijiri", false}, {"Sougen", true}, {"Akukan", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dungeon);
        BattleFixture::Dummy();
        // The dungeon name decides both whether the button is there and which background is
        // loaded.
        run().dungeonName = c.dungeon;
        auto& battle = StartBattle();
        EXPECT_EQ(battle.returnButton->activeSelf(), c.shown);
        EXPECT_EQ(battle.backGroundImage->sprite, std::string("Background/Battle/") + c.dungeon);
    }
}

TEST_F(TurnCycleTest, QuickReturnLeavesForTheBaseCampWithoutWritingTheBattle) {
    BattleFixture::Dummy();
    OneCardDeck(Card("拳", 1, 0, 0, "無", 3));
    // Given a value beforehand, like the effect type below, so that the return has something to
    // clear.
    run().eventKey = "薪割り";
    run().effectType = 2;
    auto& battle = StartBattle();
    // The card is played for a full turn first, so the battle has moved on from what the run
    // holds.
    Tap("拳");
    PlayTurn();
    const int hpBefore = run().hp;
    TapButton("ShowReturnPanel");
    EXPECT_TRUE(battle.returnPanel->activeSelf());
    TapButton("QuickReturn");
    test.Frames(1);
    EXPECT_EQ(test.engine->CurrentScreen(), "Menu");
    EXPECT_EQ(run().id, 0);
    EXPECT_EQ(run().eventKey, "");
    EXPECT_EQ(run().effectType, 0);
    EXPECT_EQ(run().hp, hpBefore);
}

// Between the kill and the result panel the rewards are already granted; a return then would
// keep them without the used cards, HP and counters of the fight.
TEST_F(TurnCycleTest, VictoryClosesTheWayBackToTheBaseCamp) {
    BattleFixture::Dummy("無", 3);
    // The use limit of 1 makes the card one that a victory has to use up, which an early return
    // would avoid.
    OneCardDeck(Card("拳", 5, 0, 0, "無", 0, 1));
    auto& battle = StartBattle();
    Tap("拳");
    TapButton("AttackStart");
    // The panel is opened while the attack is still running, so that the kill happens with the way
    // back on screen.
    TapButton("ShowReturnPanel");
    // Without an open panel here, finding it closed after the kill would prove nothing.
    ASSERT_TRUE(battle.returnPanel->activeSelf());
    ASSERT_TRUE(Until([&] { return battle.battleEnd; }, 10));
    EXPECT_FALSE(battle.returnPanel->activeSelf());
    EXPECT_FALSE(battle.returnButton->activeSelf());
}

// An ordinary hit takes this monster below zero HP without ending the battle. Its element is 聖 in
// turn 1 and then goes round four others, so turn 6 has the same one as turn 2.
TEST_F(TurnCycleTest, MonsterEightyOneShiftsElementAndFallsOnlyToACapture) {
    SetMonster(81, "聖", 5, {{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}});
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(Card("大剣", 50));
    deck.push_back(TableAction(2));  // キャプチャー
    Deck(std::move(deck));
    auto& battle = StartBattle();
    EXPECT_EQ(content::ElementText(battle.battleMonster->elementType), "聖");
    Tap("大剣");
    PlayTurn();
    EXPECT_FALSE(battle.battleEnd);
    const char* elements[] = {"風", "火", "水", "土", "風"};
    for (int turn = 2; turn <= 6; ++turn) {
        SCOPED_TRACE(turn);
        EXPECT_EQ(battle.battleTurn, turn);
        EXPECT_EQ(content::ElementText(battle.battleMonster->elementType), elements[turn - 2]);
        // Turn 6 is left at its open selection, because the capture below is played in it.
        if (turn < 6) PlayTurn();
    }
    // Healing 1 a turn cannot make up for a hit of 50 against 5 HP, so the monster has been
    // fighting on below zero all this time.
    EXPECT_LE(battle.battleMonster->hp, 0);
    // The strong card is chosen along with the capture card, so the fall is due to the capture
    // being in the selection and not to added damage.
    Select({"大剣", "キャプチャー"});
    PlayTurn();
    EXPECT_TRUE(battle.battleEnd);
    EXPECT_EQ(battle.capture, 1);
}

}  // namespace
}  // namespace battle::test

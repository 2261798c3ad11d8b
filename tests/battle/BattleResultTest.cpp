/*
 * Wins whole battles by taps and checks what a victory pays out and stores: bonus lines with their
 * ratios, experience, fragments, level, the deck handed back to the run, and the screen that
 * follows. A test sets the monster row first; WinWith then deals the deck, fights to the end and
 * returns with the result panel open. PlayResultPanel comes next where a test reads the bonus
 * lines or presses the panel's buttons, because the panel plays a timed sequence. The run and the
 * profile are shared singletons, so a loop over cases has to set again whatever the case before it
 * changed.
 */
#include "BattleTestSupport.h"

#include "cards/TreasureInfoPanel.h"
#include "content/FieldItemCardDatabase.h"
#include "platform/Button.h"

namespace battle::test {
namespace {

class BattleResultTest : public BattleFixture {
protected:
    // Plays every turn with every ready card until the battle is won.
    BattleManager& WinWith(std::vector<std::unique_ptr<content::BattleCard>> deck) {
        Deck(std::move(deck));
        auto& battle = StartBattle();
        // Twenty turns are the limit, so a deck too weak to win ends in the failed check below
        // instead of an endless loop.
        for (int turn = 0; turn < 20 && !battle.battleEnd; ++turn) {
            TapButton("AllSelect");
            PlayTurn();
        }
        // EXPECT and not ASSERT: ASSERT returns without a value, which does not compile in a
        // function that returns a reference.
        EXPECT_TRUE(battle.battleEnd);
        // The panel opens only some time after battleEnd, so callers would otherwise find it
        // inactive.
        Until([&] { return battle.battleResultPanel->node().activeSelf(); }, 3);
        return battle;
    }
    // The panel's whole timed sequence, counting the Bonus cues it plays.
    int PlayResultPanel() {
        int cues = 0;
        int lastCount = test.backend().effect.playCount;
        // 6 * 60 frames of 1/60 s make six seconds of game time, run to the end even if the panel
        // finishes earlier.
        for (int i = 0; i < 6 * 60; ++i) {
            test.engine->Frame(kFrame);
            // A cue counts when the play counter has moved during this frame and the current clip
            // is the bonus sound. Other effects move the counter too, so the path has to be
            // compared as well.
            if (test.backend().effect.playCount != lastCount && test.backend().effect.clip.path == "Sound/Bonus") ++cues;
            lastCount = test.backend().effect.playCount;
        }
        return cues;
    }
    // Joins name and ratio of each child of the result area with a space, in the order shown,
    // which is the form the expected lines in the cases use.
    std::vector<std::string> BonusLines() {
        std::vector<std::string> lines;
        for (auto& line : manager->battleResultPanel->resultArea->children())
            lines.push_back(line->FindChild("bonusNameText")->GetComponent<platform::Text>()->text + " " +
                            line->FindChild("bonusRatioText")->GetComponent<platform::Text>()->text);
        return lines;
    }
    std::unique_ptr<content::BattleCard> MonsterCard(int id, int attack) {
        // The clone keeps the new attack value out of the card table, which the following cases
        // read again.
        auto card = content::ObjectExtension::DeepClone(content::MonsterCardDatabase::instance->cards.at(static_cast<std::size_t>(id)));
        card->attack = attack;
        return card;
    }
    static std::vector<std::unique_ptr<content::BattleCard>> One(std::unique_ptr<content::BattleCard> card) {
        // A braced list would have to copy its elements, and a unique_ptr cannot be copied, so the
        // card is moved in.
        std::vector<std::unique_ptr<content::BattleCard>> cards;
        cards.push_back(std::move(card));
        return cards;
    }
};

// The gains over 1 are added, not multiplied. The first case gives 1 + 1.0 + 0.1 + 0.1 + 0.2 =
// 2.4, the third 1 + 0.1 + 0.1 + 0.25 + 0.2 + 0.5 = 2.15. Experience is then 25 * 2.15 = 53.75,
// cut to 53, and fragments 3 * 2.15 = 6.45, cut to 6.
TEST_F(BattleResultTest, BonusesAddUpAndScaleExperienceAndFragments) {
    struct Case {
        const char* name;
        int monsterHp;
        int hit;
        int playerHp;
        // With a monster card in the deck the x 1.2 line for doing without one is not expected.
        bool monsterCard;
        int battleBonus;
        std::vector<std::string> lines;
        int exp;
        int fragments;
        // Fewer cues than lines are expected: four lines give 2, five also give 2, and two give 1.
        int cues;
    } cases[] = {
        // exp 25, rank 3 throughout; 2.4 summed in single precision is just below 2.4, so 59
        {"just kill in turn one", 10, 10, 200, false, 0,
         {"ジャストキル x 2.0", "1ターンキル x 1.1", "ノーダメージボーナス x 1.1", "イマージュに頼らなかった x 1.2"}, 59, 7, 2},
        {"only no damage", 10, 15, 200, true, 0, {"1ターンキル x 1.1", "ノーダメージボーナス x 1.1"}, 30, 3, 1},
        {"nearly dead with the battle bonus", 10, 15, 9, false, 4,
         {"1ターンキル x 1.1", "ノーダメージボーナス x 1.1", "死にかけた x 1.25", "イマージュに頼らなかった x 1.2",
          "バトルボーナス x 1.5"},
         53, 6, 2},
        {"ten of a hundred is not nearly dead", 10, 15, 10, true, 0, {"1ターンキル x 1.1", "ノーダメージボーナス x 1.1"},
         30, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetMonster(kTestMonster, "火", c.monsterHp, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, 25, 3);
        // Only the last case needs a maximum of 100: 10 of 100 is exactly a tenth, and the
        // nearly-dead bonus must not be given at that edge.
        run().maxHP = c.playerHp == 10 ? 100 : run().maxHP;
        run().hp = c.playerHp;
        run().conditionList[content::SlotOf(content::Condition::BattleBonus)] = c.battleBonus;
        // Both totals are read before the fight, because the victory itself adds the rewards to
        // the run.
        const int expBefore = run().exp;
        const int fireBefore = run().fireElement;
        WinWith(One(c.monsterCard ? MonsterCard(0, c.hit) : Card("剣", c.hit)));
        const int cues = PlayResultPanel();
        EXPECT_EQ(BonusLines(), c.lines);
        auto& panel = *manager->battleResultPanel;
        EXPECT_EQ(panel.totalExp, c.exp);
        EXPECT_EQ(panel.expText->text, std::to_string(c.exp));
        EXPECT_EQ(panel.elementNumText->text, std::to_string(c.fragments));
        EXPECT_EQ(run().exp - expBefore, c.exp);
        EXPECT_EQ(run().fireElement - fireBefore, c.fragments);
        EXPECT_EQ(cues, c.cues);
        // A fresh run drops the HP, deck, experience and conditions of this case before the next
        // one is set up.
        run().NewGameData();
        run().id = kTestMonster;
    }
}

TEST_F(BattleResultTest, NoBonusKeepsTheBaseNumbersAndPlaysNoCue) {
    // Each bonus is ruled out on purpose: the hit of 50 in turn 1 ends the no-damage bonus, the
    // monster card ends the x 1.2 one, and an attack of 6 against 10 HP needs two hits, the second
    // of which overshoots.
    SetMonster(kTestMonster, "水", 10, {{{50, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, 25, 3);
    auto deck = One(MonsterCard(0, 6));
    auto& battle = WinWith(std::move(deck));
    EXPECT_EQ(battle.battleTurn, 3);  // the monster card rests in turn 2
    EXPECT_EQ(PlayResultPanel(), 0);
    EXPECT_TRUE(BonusLines().empty());
    EXPECT_EQ(manager->battleResultPanel->expText->text, "25");
    // The fixture begins with a new run, so the total is just the base rank of 3.
    EXPECT_EQ(run().waterElement, 3);
}

TEST_F(BattleResultTest, VictoryWritesBackHpDeckAndCounters) {
    // Turn 1 deals 5 + 1 + 1 = 7 of the 10 HP, and turn 2 finishes the last 3. Two turns are
    // needed to see use counts, cool time and poison move on before the write-back.
    SetMonster(kTestMonster, "無", 10, {{{30, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    run().conditionList[content::SlotOf(content::Condition::Poison)] = 5;
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(Card("小石", 5));
    deck.push_back(Card("爆弾", 1, 0, 0, "無", 0, 1));
    deck.push_back(Card("大剣", 1, 0, 0, "無", 3));
    deck.push_back(content::ObjectExtension::DeepClone(content::FieldItemCardDatabase::instance->cards.at(0)));
    // Copied now, because the deck is moved away in the next statement.
    const std::string fieldItem = deck.back()->cardName;
    auto& battle = WinWith(std::move(deck));
    EXPECT_EQ(battle.battleTurn, 2);
    EXPECT_EQ(run().hp, battle.hp);
    EXPECT_LT(run().hp, run().maxHP);
    ASSERT_EQ(run().battleDeck.size(), 3u);  // the bomb is used up
    EXPECT_EQ(run().battleDeck[0]->cardName, "小石");
    // Thrown once in each of the two turns; the count is carried over into the run.
    EXPECT_EQ(run().battleDeck[0]->useCount, 2);
    EXPECT_EQ(run().battleDeck[1]->cardName, "大剣");
    EXPECT_EQ(run().battleDeck[1]->turn, 2);  // 4 at the attack, less two turn ends
    EXPECT_EQ(run().battleDeck[2]->cardName, fieldItem);
    int cost = 0;
    for (const auto& card : run().battleDeck) cost += card->cardRank;
    EXPECT_EQ(run().deckCost, cost) << "the used-up bomb no longer counts against the deck limit";
    // Two turns bring one tick, at the start of turn 2, so 5 becomes 4.
    EXPECT_EQ(run().conditionList[content::SlotOf(content::Condition::Poison)], 4);
}

TEST_F(BattleResultTest, ExperienceOverTheThresholdShowsTheLevelUpLast) {
    SetMonster(kTestMonster, "無", 5, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, 1000, 1);
    WinWith(One(Card("剣", 10)));
    auto& panel = *manager->battleResultPanel;
    // Flag and level are already raised when the panel opens; only the level-up display waits for
    // the end of the sequence.
    EXPECT_TRUE(panel.levelUp);
    EXPECT_EQ(run().level, 6);
    EXPECT_FALSE(panel.levelUpPanel->activeSelf());
    PlayResultPanel();
    EXPECT_TRUE(panel.levelUpPanel->activeSelf());
    EXPECT_EQ(panel.levelText->text, "6");
}

TEST_F(BattleResultTest, CapturedCardGoesToTheDeckOnlyWithinTheDeckCost) {
    struct Case {
        int deckMax;
        bool deckAllowed;
        const char* button;
    } cases[] = {{10, true, "DeckIn"}, {1, false, "RepositoryIn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        SetMonster(12, "無", 4, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
        // Starting from -1 makes the step to 0 visible after the drop is opened. It is set for
        // each case, since the count lives in the profile and not in the run.
        profile().profile.monsterCount.at(12) = -1;
        run().deckMaxNum = c.deckMax;
        auto capture = TableAction(2);
        // An attack of 5 against 4 HP lets the capture card make the kill itself, which is what
        // yields the monster as a drop.
        capture->attack = 5;
        WinWith(One(std::move(capture)));
        PlayResultPanel();
        EXPECT_TRUE(manager->battleResultPanel->dropItemObj->activeSelf());
        TapButton("DropCheck");
        EXPECT_EQ(profile().profile.monsterCount.at(12), 0);
        auto& treasure = *manager->battleResultPanel->battleTreasureInfoPanel;
        ASSERT_TRUE(treasure.node().activeSelf());
        EXPECT_EQ(treasure.deckInButton->interactable, c.deckAllowed);
        EXPECT_FALSE(treasure.trashButton->interactable);
        // Sizes are taken after the victory, so the write-back of the deck is not mistaken for the
        // captured card.
        const auto deckBefore = run().battleDeck.size();
        const auto repositoryBefore = run().repositoryList.size();
        TapButton(c.button);
        // The screen changes on the next frame, not within the tap.
        test.Frames(1);
        EXPECT_EQ(test.engine->CurrentScreen(), "Field");
        EXPECT_EQ(run().battleDeck.size(), deckBefore + (c.deckAllowed ? 1 : 0));
        EXPECT_EQ(run().repositoryList.size(), repositoryBefore + (c.deckAllowed ? 0 : 1));
        // The captured card is expected at the end of whichever list received it.
        const auto& taken = c.deckAllowed ? *run().battleDeck.back() : *run().repositoryList.back();
        EXPECT_EQ(taken.cardType, content::CardKind::Monster);
        EXPECT_EQ(taken.id, 12);
        run().NewGameData();
    }
}

// The first fight sets the key through the boss's story; a retry after a defeat starts at once,
// without the story, and must still lead to the ending.
TEST_F(BattleResultTest, CapturingMonsterEightyOneLeadsToTheEnding) {
    for (const char* keyBefore : {"エンディング", ""}) {
        run().eventKey = keyBefore;
        // TurnCycleTest shows this monster falling only to a capture, so the capture card is the
        // whole deck here.
        SetMonster(81, "聖", 4, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
        auto capture = TableAction(2);
        capture->attack = 10;
        WinWith(One(std::move(capture)));
        PlayResultPanel();
        TapButton("DropCheck");
        TapButton("RepositoryIn");
        // Checked before the frame that changes the screen, so the key is seen as the button left
        // it.
        EXPECT_EQ(run().eventKey, std::string("エンディング")) << "key before: " << keyBefore;
        test.Frames(1);
        EXPECT_EQ(test.engine->CurrentScreen(), "Event");
    }
}

TEST_F(BattleResultTest, WithoutADropTheConfirmButtonReturnsToTheField) {
    BattleFixture::Dummy("無", 3);
    WinWith(One(Card("剣", 5)));
    PlayResultPanel();
    // The same tap that opens the treasure panel after a capture leaves for the field when there
    // is no card to show.
    TapButton("DropCheck");
    test.Frames(1);
    EXPECT_EQ(test.engine->CurrentScreen(), "Field");
}

}  // namespace
}  // namespace battle::test

/*
 * These tests drive PlayerData, the state of the current run, through a started test engine. Test
 * bodies write its fields or the saved profile and deck records in GameData, call one operation,
 * and read back what was derived. Level and bonuses feed the limits for hit points, experience and
 * deck cost, while saved records become live cards in battleDeck. Several fields are written
 * directly, so the call that recalculates the dependent values has to follow.
 */
#include <gtest/gtest.h>

#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/FieldItemCardDatabase.h"
#include "content/MonsterCardDatabase.h"
#include "content/ObjectExtension.h"
#include "StateTestSupport.h"

namespace state {
namespace {

using test::StateServicesFixture;

class PlayerDataTest : public ::testing::Test, protected StateServicesFixture {
protected:
    // The references can be bound here because the StateServicesFixture base is constructed before
    // the members, and it has already created both services and run one frame.
    PlayerData& pd = playerData();
    GameData& gd = gameData();
};

// At level 5 the hit point limit is 5 * 10 + 150 = 200 and the deck limit is 5. The ranks of the
// three starter cards add up to the cost of 3.
TEST_F(PlayerDataTest, NewGameStartsAtLevelFiveWithTheStarterDeck) {
    pd.NewGameData();
    EXPECT_EQ(pd.level, 5);
    EXPECT_EQ(pd.maxHP, 5 * 10 + 150);
    EXPECT_EQ(pd.hp, pd.maxHP);
    EXPECT_EQ(pd.exp, 0);
    EXPECT_EQ(pd.maxExp, pd.expTable[5]);
    EXPECT_EQ(pd.deckMaxNum, 5);
    EXPECT_EQ(pd.eventKey, "目覚め");
    ASSERT_EQ(pd.battleDeck.size(), 3u);
    EXPECT_EQ(pd.battleDeck[0]->cardType, content::CardKind::Action);
    EXPECT_EQ(pd.battleDeck[2]->cardType, content::CardKind::Axe);
    EXPECT_TRUE(pd.repositoryList.empty());
    EXPECT_EQ(pd.deckCost, 3);
}

// EXP takes the new total, not a gain. With 3 points left over from the first write, writing 3 *
// secondMax leaves exactly 2 * secondMax; adding would have left 3 more. One threshold is
// subtracted per write, and a total one below the threshold changes no level.
TEST_F(PlayerDataTest, ExperienceRaisesAtMostOneLevelPerWrite) {
    pd.NewGameData();
    const int firstMax = pd.maxExp;
    pd.EXP(firstMax + 3);
    EXPECT_EQ(pd.level, 6);
    EXPECT_EQ(pd.exp, 3);
    EXPECT_EQ(pd.maxExp, pd.expTable[6]);
    EXPECT_EQ(pd.maxHP, 6 * 10 + 150);

    const int secondMax = pd.maxExp;
    pd.EXP(3 * secondMax);
    EXPECT_EQ(pd.level, 7);
    EXPECT_EQ(pd.exp, 2 * secondMax);

    pd.EXP(pd.maxExp - 1);
    EXPECT_EQ(pd.level, 7);
}

TEST_F(PlayerDataTest, LevelStopsAtTheEndOfTheTable) {
    pd.level = 99;
    // Writing level directly updates nothing else, so SetParam has to derive the limits before
    // maxExp is read.
    pd.SetParam();
    pd.EXP(pd.maxExp * 2);
    EXPECT_EQ(pd.level, 99);
    // At level 99 a surplus is not carried over: twice maxExp is cut to maxExp.
    EXPECT_EQ(pd.exp, pd.maxExp);
}

// The setter cuts a value that is too high to maxHP but stores a negative one as it is, so code
// that reads HP can meet numbers below zero.
TEST_F(PlayerDataTest, HitPointsAreCappedAboveButNotBelow) {
    pd.NewGameData();
    pd.HP(pd.maxHP + 50);
    EXPECT_EQ(pd.HP(), pd.maxHP);
    pd.HP(-5);
    EXPECT_EQ(pd.HP(), -5);
}

TEST_F(PlayerDataTest, ColumnsMapToCardOffsets) {
    // Columns 0 to 4 have their own offsets, and a column outside that range, below or above, gets
    // the offset of column 4. playerPosX still stores the column as given, so it can hold -1 or 7.
    const std::pair<int, float> cases[] = {{0, -231}, {1, -115}, {2, 0}, {3, 115}, {4, 231}, {-1, 231}, {7, 231}};
    for (auto [column, x] : cases) {
        pd.PlayerPosX(column);
        EXPECT_EQ(pd.playerPosX, column);
        EXPECT_EQ(pd.selectFieldCardPos, (platform::Vec2{x, 0})) << "column " << column;
    }
}

// Each counter drops by one on its own, so 3 becomes 2 and 1 becomes 0. A counter already at 0
// stays there instead of going to -1.
TEST_F(PlayerDataTest, ConditionsCountDownAndStopAtZero) {
    pd.conditionList = {0, 3, 1, 0, 7, 0, 2};
    pd.UpdateConsitions();
    EXPECT_EQ(pd.conditionList, (std::array<int, 7>{0, 2, 0, 0, 6, 0, 1}));
}

TEST_F(PlayerDataTest, DeckRuleComparesCostPlusRankWithTheLimit) {
    pd.battleDeck.clear();
    for (int rank : {2, 1, 3}) {
        // Cards are cloned before their rank is changed, so the edits land on the copies and not
        // on the shared table's card.
        auto card = content::ObjectExtension::DeepClone(content::ActionCardDatabase::instance->cards[0]);
        card->cardRank = rank;
        pd.battleDeck.push_back(std::move(card));
    }
    pd.deckMaxNum = 7;
    auto candidate = content::ObjectExtension::DeepClone(content::ActionCardDatabase::instance->cards[0]);
    candidate->cardRank = 2;
    // The deck costs 2 + 1 + 3 = 6 against a limit of 7. Rank 2 would make 8 and is refused; rank
    // 1 makes exactly 7 and is accepted. CanJoinDeck also refreshes deckCost, which is why 6 can
    // be read without calling DeckCostCheck first.
    EXPECT_FALSE(pd.CanJoinDeck(*candidate));
    EXPECT_EQ(pd.deckCost, 6);
    candidate->cardRank = 1;
    EXPECT_TRUE(pd.CanJoinDeck(*candidate));

    pd.battleDeck.clear();
    // The cost is summed afresh from the deck, so an emptied deck gives 0 and not the earlier 6.
    pd.DeckCostCheck();
    EXPECT_EQ(pd.deckCost, 0);
}

TEST_F(PlayerDataTest, CureRestoresTheAxesButNotTheItems) {
    // Each record lists id, type, level, use count, in-deck flag and added options. The list must
    // be filled before NewGameData, which builds the battle deck from it here instead of the
    // starter cards.
    gd.deckList = {{0, "AxeCard", 5, 4, 1, {}}, {0, "BattleItemCard", 5, 1, 1, {}}, {0, "FieldItemCard", 5, 1, 1, {}}};
    pd.NewGameData();
    for (auto& card : pd.battleDeck) card->turn = 2;
    pd.conditionList = {1, 2, 3, 4, 5, 6, 7};
    pd.HP(1);

    pd.Cure();

    EXPECT_EQ(pd.HP(), pd.maxHP);
    EXPECT_EQ(pd.conditionList, (std::array<int, 7>{}));
    // The axe's 4 uses are cleared, while both items keep their saved count of 1. The turn value
    // is reset on every card, whatever its kind.
    EXPECT_EQ(pd.battleDeck[0]->useCount, 0);
    EXPECT_EQ(pd.battleDeck[0]->coolTime, 0) << "an axe's rest time follows its uses, as after a reload";
    EXPECT_EQ(pd.battleDeck[1]->useCount, 1);
    EXPECT_EQ(pd.battleDeck[2]->useCount, 1);
    for (auto& card : pd.battleDeck) EXPECT_EQ(card->turn, 0);
}

TEST_F(PlayerDataTest, RebuildFollowsTheRulesOfEachKind) {
    // Eight records go in and the last three are dropped, so the five live cards keep the order of
    // the records. The checks below rely on that to address cards by index.
    gd.deckList = {{0, "AxeCard", 1, 5, 1, {}},
                   {1, "ActionCard", 1, 3, 1, {4}},
                   {2, "MonsterCard", 1, 3, 0, {}},
                   {0, "FieldItemCard", 1, 2, 1, {}},
                   {1, "BattleItemCard", 1, 2, 1, {}},
                   {999, "ActionCard", 1, 0, 1, {}},
                   {1, "", 1, 2, 1, {}},
                   {1, "Bogus", 1, 2, 1, {}}};
    pd.level = 8;
    // The capture encloses just the rebuild, so the text searched below is what DeckCardCreate
    // reported about the dropped records.
    testing::internal::CaptureStderr();
    pd.DeckCardCreate();
    const std::string err = testing::internal::GetCapturedStderr();

    ASSERT_EQ(pd.battleDeck.size(), 5u) << "the records without a table row or of an unknown type are left out";
    EXPECT_NE(err.find("saved ActionCard 999 has no table row; left out"), std::string::npos) << err;
    EXPECT_NE(err.find("saved card 1 has an unknown type \"\"; left out"), std::string::npos) << err;
    EXPECT_NE(err.find("saved card 1 has an unknown type \"Bogus\"; left out"), std::string::npos) << err;
    const auto& axe = *pd.battleDeck[0];
    // The record says level 1, but the card takes the run's level 8, and its attack is scaled from
    // that.
    EXPECT_EQ(axe.cardLevel, 8);
    EXPECT_EQ(axe.useCount, 5);
    EXPECT_EQ(axe.attack, 8 * axe.baseAttack);
    EXPECT_EQ(axe.coolTime, axe.id + 1);

    const auto& action = *pd.battleDeck[1];
    EXPECT_EQ(action.cardLevel, 8);
    // The saved count of 3 is discarded for the action card, and likewise for the monster card
    // below. The axe and both items keep theirs.
    EXPECT_EQ(action.useCount, 0);
    EXPECT_EQ(action.addOptionID, std::vector<int>{4});
    // Added options go after the card's own ones, so the added 4 is last in optionList.
    EXPECT_EQ(action.optionList.back(), 4);

    EXPECT_EQ(pd.battleDeck[2]->cardType, content::CardKind::Monster);
    EXPECT_EQ(pd.battleDeck[2]->useCount, 0);
    // A card whose flag is 0 is still rebuilt into battleDeck; the flag is carried along and does
    // not filter.
    EXPECT_EQ(pd.battleDeck[2]->deckInFlag, 0);
    EXPECT_EQ(pd.battleDeck[3]->useCount, 2);
    EXPECT_EQ(pd.battleDeck[4]->cardType, content::CardKind::BattleItem);
    EXPECT_EQ(pd.battleDeck[4]->useCount, 2);
}

TEST_F(PlayerDataTest, ACrystalWithoutARowIsLeftOutOfTheRebuiltCard) {
    // Of the four added options only 4 has a table row. The others are skipped one by one, so a
    // bad entry costs neither the card nor the good option next to it.
    gd.deckList = {{1, "ActionCard", 1, 0, 1, {-1, 4, 76, 9999}}};
    pd.level = 8;
    ASSERT_NO_THROW(pd.DeckCardCreate());
    ASSERT_EQ(pd.battleDeck.size(), 1u);
    EXPECT_EQ(pd.battleDeck[0]->addOptionID, std::vector<int>{4});
    EXPECT_EQ(pd.battleDeck[0]->optionList.back(), 4);
}

TEST_F(PlayerDataTest, ASavedSlotBecomesTheRun) {
    gd.profile.level = 12;
    gd.profile.exp = 7;
    gd.profile.hpBonus = 2;
    gd.profile.deckBonus = 1;
    gd.profile.fire = 1;
    gd.profile.water = 2;
    gd.profile.earth = 3;
    gd.profile.wind = 4;
    gd.profile.removeStone = 5;
    pd.LoadSelectSaveData();
    EXPECT_EQ(pd.level, 12);
    EXPECT_EQ(pd.exp, 7);
    // The bonus adds 2 * 20 = 40 to 12 * 10 + 150 = 270, giving 310. Hit points start at that
    // limit, and the deck limit is level 12 plus bonus 1.
    EXPECT_EQ(pd.maxHP, 2 * 20 + 12 * 10 + 150);
    EXPECT_EQ(pd.hp, pd.maxHP);
    EXPECT_EQ(pd.deckMaxNum, 13);
    EXPECT_EQ((std::array{pd.fireElement, pd.waterElement, pd.earthElement, pd.windElement, pd.removeStone}),
              (std::array{1, 2, 3, 4, 5}));
}

TEST_F(PlayerDataTest, AxesFollowTheRunLevel) {
    pd.NewGameData();
    pd.level = 20;
    // Changing the run's level does not touch existing cards. LoadCardLevel takes no argument: it
    // reads the level from the run and recalculates attack.
    pd.battleDeck[2]->LoadCardLevel();
    EXPECT_EQ(pd.battleDeck[2]->attack, 20 * pd.battleDeck[2]->baseAttack);
}

TEST_F(PlayerDataTest, ScriptsReachTheRunByName) {
    auto& automation = test.engine->automation();
    // The method is found by its text name and the results are read as JSON, so renaming a class,
    // method or field listed here breaks scripts even if the C++ still compiles.
    EXPECT_TRUE(automation.Call("PlayerData.NewGameData"));
    auto state = automation.State();
    EXPECT_EQ(state["PlayerData"]["level"], 5);
    EXPECT_EQ(state["PlayerData"]["eventKey"], "目覚め");
    EXPECT_EQ(state["GameData"]["deckList"].size(), 3u);
    EXPECT_EQ(state["GameData"]["playData"].size(), 5u);
}

}  // namespace
}  // namespace state

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cards/CardInfoPanel.h"
#include "cards/TreasureInfoPanel.h"
#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/FieldItemCardDatabase.h"
#include "content/FieldTraps.h"
#include "content/ObjectExtension.h"
#include "content/ScreenDialogues.h"
#include "field/FieldCard.h"
#include "field/FieldInfoPanel.h"
#include "field/MapManager.h"
#include "field/MoveManager.h"
#include "field/UseItemPanel.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/PagedRow.h"
#include "platform/Random.h"
#include "platform/ScriptRunner.h"
#include "platform/Text.h"
#include "platform/dialogue/DialogueRunner.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "support/HandReach.h"
#include "support/StartGame.h"
#include "support/TestEngine.h"

namespace field {
namespace {

// The game's services and the field screen on 草原 1F (16 rows, h = 15), entered at a chosen
// place with a deck of the test's choosing.
class FieldScreenTest : public ::testing::Test {
protected:
    FieldScreenTest() {
        testing_support::StartGameToTitle(test);
        run().NewGameData();
        run().eventKey.clear();
    }

    state::PlayerData& run() { return *state::PlayerData::instancePD; }
    state::GameData& profile() { return *state::GameData::instanceGD; }

    // Enters the field; with `advance` the banner ends and the front row waits for a choice.
    MoveManager& Enter(int column, int row, bool advance = true, int floor = 1) {
        run().battleDeck.clear();
        run().dungeonName = "Sougen";
        run().dungeonFloor = floor;
        run().PlayerPosX(column);
        run().playerPosY = row;
        test.engine->LoadScreen("Field");
        test.Frames(2);
        manager = test.engine->ScreenRoot().GetComponent<MoveManager>();
        if (advance) test.Seconds(3);
        return *manager;
    }

    FieldCard* Card(int holder, int column) {
        for (const auto& child : manager->fieldCards[static_cast<std::size_t>(holder)]->children())
            if (!child->IsDestroyed())
                if (auto* card = child->GetComponent<FieldCard>(); card && card->cardNumber == column) return card;
        return nullptr;
    }

    void Step(int column) {
        FieldCard* card = Card(0, column);
        ASSERT_NE(card, nullptr);
        card->Move();
    }

    // A field item of the table by name, put into the deck.
    content::BattleCard& AddFieldItem(const std::string& name) {
        for (const auto& row : content::FieldItemCardDatabase::instance->cards)
            if (row.cardName == name) {
                run().battleDeck.push_back(content::ObjectExtension::DeepClone(row));
                return *run().battleDeck.back();
            }
        ADD_FAILURE() << "no field item " << name;
        return *run().battleDeck.front();
    }

    // The first seed whose first draw is below (or not below) the chance a protective item breaks.
    static uint32_t SeedWhereItemBreaks(bool breaks) {
        for (uint32_t seed = 1;; ++seed)
            if ((platform::Random(seed).Value() < 0.1f) == breaks) return seed;
    }

    testing_support::TestEngine test;
    MoveManager* manager = nullptr;
};

TEST_F(FieldScreenTest, EnteringAtTheStartOfAFloorShowsTheLastRowThenTheFirstOnes) {
    auto& field = Enter(2, -1, false);
    const auto& map = field.mapManager->map;
    ASSERT_EQ(field.mapManager->h, 15);
    EXPECT_EQ(field.playerPosY, 15);
    EXPECT_EQ(field.depth, 4);
    // Holder 0 keeps only the player's own card of row 15; holders 1 to 5 are rows 0 to 4.
    ASSERT_NE(Card(0, 2), nullptr);
    EXPECT_EQ(Card(0, 1), nullptr);
    for (int holder = 1; holder < 6; ++holder)
        for (int column = 0; column < 5; ++column) {
            const auto& cell = map[static_cast<std::size_t>(holder - 1)][static_cast<std::size_t>(column)];
            ASSERT_NE(Card(holder, column), nullptr);
            EXPECT_EQ(Card(holder, column)->eventID, cell.eventID) << holder << "/" << column;
            EXPECT_EQ(Card(holder, column)->fieldTypeNum, cell.fieldType) << holder << "/" << column;
        }
}

// The floor's name plays out (1.6 s) and goes before the rows advance (1.1 s) to the first choice.
TEST_F(FieldScreenTest, TheFloorsNameGoesBeforeTheFirstChoice) {
    auto& field = Enter(2, 5, false);
    EXPECT_TRUE(field.mapNameView->activeSelf());
    test.Seconds(1.5);
    EXPECT_TRUE(field.mapNameView->activeSelf());
    test.Seconds(0.2);
    EXPECT_FALSE(field.mapNameView->activeSelf());
    EXPECT_FALSE(field.WaitingForChoice());
    test.Seconds(1.2);
    EXPECT_TRUE(field.WaitingForChoice());
}

TEST_F(FieldScreenTest, TheRowsWrapPastTheLastRow) {
    auto& field = Enter(2, 15);
    Step(2);  // row 0, column 2
    EXPECT_EQ(field.playerPosY, 0);
    EXPECT_EQ(run().playerPosY, 0);
    test.Seconds(1.2);
    EXPECT_TRUE(field.WaitingForChoice());
    EXPECT_EQ(field.depth, 6);
    EXPECT_EQ(Card(0, 1)->eventID, field.mapManager->map[1][1].eventID);
    EXPECT_EQ(Card(5, 3)->eventID, field.mapManager->map[6][3].eventID);
    EXPECT_EQ(Card(5, 3)->fieldTypeNum, 1);
}

TEST_F(FieldScreenTest, OnlyReachableOpenCardsOfTheFrontRowCanBeChosenOnce) {
    auto& field = Enter(0, 5);  // front row 6: wall in column 0
    EXPECT_FALSE(Card(0, 0)->Clickable());  // a wall next to the player
    EXPECT_TRUE(Card(0, 1)->Clickable());
    EXPECT_FALSE(Card(0, 2)->Clickable());  // two columns away
    Card(0, 2)->Move();
    EXPECT_TRUE(field.WaitingForChoice());
    EXPECT_EQ(run().playerPosY, 5);

    Step(1);
    EXPECT_EQ(run().playerPosY, 6);
    EXPECT_EQ(run().playerPosX, 1);
    // A second tap while the rows advance changes nothing.
    Card(0, 1)->Move();
    test.Seconds(0.5);
    EXPECT_EQ(run().playerPosY, 6);
    // The rows ahead are still there; nothing of the next row can be chosen yet.
    Card(1, 1)->Move();
    EXPECT_EQ(run().playerPosY, 6);
    test.Seconds(0.7);
    EXPECT_TRUE(field.WaitingForChoice());
    // Front row 7 from column 1: the wall of column 0 stays shut, column 3 is out of reach.
    EXPECT_FALSE(Card(0, 0)->Clickable());
    EXPECT_TRUE(Card(0, 1)->Clickable());
    EXPECT_TRUE(Card(0, 2)->Clickable());
    EXPECT_FALSE(Card(0, 3)->Clickable());
}

TEST_F(FieldScreenTest, PoisonTakesATenthOfHpRoundedDown) {
    const struct {
        int hp;
        int poison;
        int after;
    } cases[] = {{9, 2, 9}, {57, 2, 52}, {57, 1, 57}, {200, 5, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " with poison " + std::to_string(c.poison));
        auto& field = Enter(2, 0);
        run().hp = c.hp;
        run().conditionList[1] = c.poison;
        Step(2);
        EXPECT_EQ(run().hp, c.after);
        EXPECT_EQ(run().conditionList[1], c.poison - 1);
        EXPECT_EQ(field.poisonAlert->activeSelf(), c.poison > 1);
    }
}

TEST_F(FieldScreenTest, DarknessDimsTheRowsAheadFromTheNextStep) {
    auto& field = Enter(2, 0);
    EXPECT_FLOAT_EQ(field.maskObj[0]->color.a, 0.25f);
    run().conditionList[0] = 3;
    Step(2);
    EXPECT_FLOAT_EQ(field.maskObj[0]->color.a, 0.95f);
    EXPECT_FLOAT_EQ(field.maskObj[3]->color.a, 1);
}

TEST_F(FieldScreenTest, EveryTrapHitsWardsOffOrBreaksItsProtectiveItem) {
    const struct {
        int effect;
        const char* item;
        int condition;  // the counter the hit raises, -1 for the pit's damage
    } traps[] = {{0, "ロープ", -1}, {1, "りんご", 1},   {2, "スマートホーン", 2},
                 {3, "撥水抜群マント", 3}, {4, "肉球手袋", 4}, {7, "水筒", 0}};
    enum Outcome { kHit, kProtected, kBroken };
    for (const auto& trap : traps)
        for (Outcome outcome : {kHit, kProtected, kBroken}) {
            SCOPED_TRACE(std::string(trap.item) + " outcome " + std::to_string(outcome));
            auto& field = Enter(2, 0);
            if (outcome != kHit) {
                AddFieldItem(trap.item);
                AddFieldItem(trap.item);  // only the first of two can break
            }
            run().conditionList.fill(0);
            run().conditionList[static_cast<std::size_t>(trap.condition < 0 ? 1 : trap.condition)] = 3;
            const int hpBefore = run().hp = run().maxHP;
            test.engine->random().Seed(SeedWhereItemBreaks(outcome == kBroken));
            auto& panel = *field.fieldInfoPanel;
            panel.eventType = 4;
            panel.eventEffect = trap.effect;
            panel.ShowEvent();
            const auto& texts = content::TrapTextsOf(trap.effect);
            EXPECT_EQ(texts.item, std::string(trap.item));
            const auto& expected = outcome == kHit ? texts.hit : outcome == kBroken ? texts.broken : texts.protectedTexts;
            EXPECT_EQ(panel.eventTitleText->text, expected.title);
            EXPECT_EQ(panel.fukidashiText->text, expected.bubble);
            EXPECT_EQ(run().battleDeck.size(), outcome == kHit ? 0u : outcome == kBroken ? 1u : 2u);
            const int counter = run().conditionList[static_cast<std::size_t>(trap.condition < 0 ? 1 : trap.condition)];
            if (outcome != kHit || trap.condition < 0) {
                EXPECT_EQ(counter, 3);
                EXPECT_EQ(run().hp < hpBefore, outcome == kHit);
            } else {
                EXPECT_GE(counter, 3 + 4);  // adds 4 to 7 to what was running
                EXPECT_LE(counter, 3 + 7);
                EXPECT_EQ(panel.messageText->text, expected.message);
            }
            if (trap.condition == 0 && outcome == kHit) {
                EXPECT_FLOAT_EQ(field.maskObj[0]->color.a, 0.95f);
            }
        }
}

TEST_F(FieldScreenTest, PitTrapDamageIsAShareOfMaxHpAndLeavesAtLeastOne) {
    auto& field = Enter(2, 0);
    auto& panel = *field.fieldInfoPanel;
    panel.eventType = 4;
    panel.eventEffect = 0;
    run().maxHP = 150;
    run().hp = 150;
    panel.ShowEvent();
    const int damage = 150 - run().hp;
    EXPECT_GE(damage, 7);
    EXPECT_LE(damage, 37);
    EXPECT_EQ(panel.messageText->text, std::to_string(damage) + "のダメージを受けた");
    // At 1 HP, and at exactly the damage the next draw deals, the party keeps 1 HP.
    run().hp = 1;
    panel.ShowEvent();
    EXPECT_EQ(run().hp, 1);
    constexpr uint32_t kSeed = 10;
    run().hp = 150 * platform::Random(kSeed).Range(5, 26) / 100;
    const int hpBefore = run().hp;
    test.engine->random().Seed(kSeed);
    panel.ShowEvent();
    EXPECT_EQ(run().hp, 1);
    EXPECT_EQ(panel.messageText->text, std::to_string(hpBefore - 1) + "のダメージを受けた");
}

// The rest buff says what it restored, which near full HP is less than the roll.
TEST_F(FieldScreenTest, RestTellsTheHpActuallyRestored) {
    auto& field = Enter(2, 0);
    auto& panel = *field.fieldInfoPanel;
    panel.eventType = 3;
    panel.eventEffect = 0;
    for (int hpBefore : {20, 168, 200}) {
        SCOPED_TRACE(hpBefore);
        run().maxHP = 200;
        run().hp = hpBefore;
        run().conditionList.fill(0);
        panel.ShowEvent();
        EXPECT_GT(run().hp, hpBefore == 200 ? 199 : hpBefore);
        EXPECT_EQ(panel.messageText->text, "HPが" + std::to_string(run().hp - hpBefore) + "回復した。");
    }
}

TEST_F(FieldScreenTest, EachTreasureKindFindsItsCardOrFragments) {
    const auto* battleItems = content::BattleItemCardDatabase::instance;
    const auto* fieldItems = content::FieldItemCardDatabase::instance;
    const auto* actions = content::ActionCardDatabase::instance;
    const struct {
        int effect;
        int id;
        std::string message;  // empty: fragments
        bool drop;
    } cases[] = {{0, 1, battleItems->cards.at(1).cardName + "\nを入手した。", true},
                 {1, 0, fieldItems->cards.at(0).cardName + "\nを入手した。", true},
                 {2, 2, actions->cards.at(2).cardName + "\nを入手した。", true},
                 {3, 4, actions->cards.at(4).cardName + "\nを入手した。", true},
                 {9, 0, "", false},
                 {9, 2, "", false},
                 {9, 7, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.effect) + "/" + std::to_string(c.id));
        auto& field = Enter(2, 0);
        auto& panel = *field.fieldInfoPanel;
        panel.eventType = 2;
        panel.eventID = c.id;
        panel.eventEffect = c.effect;
        const int fragmentsBefore = run().fireElement + run().waterElement + run().windElement + run().earthElement;
        panel.ShowEvent();
        EXPECT_EQ(panel.eventTitleText->text, "お宝を発見した！！");
        EXPECT_EQ(panel.dropFlag, c.drop);
        if (c.drop) {
            EXPECT_EQ(panel.messageText->text, c.message);
            panel.ShowInventory();
            EXPECT_TRUE(field.treasureInfoPanel->node().activeSelf());
            EXPECT_EQ(field.treasureInfoPanel->battleCard->id, c.id);
            continue;
        }
        const int n = run().fireElement + run().waterElement + run().windElement + run().earthElement - fragmentsBefore;
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 5);
        const char* element = c.id == 0 ? "火" : c.id == 2 ? "風" : "土";
        EXPECT_EQ(panel.messageText->text, std::string(element) + "のマナの欠片を\n" + std::to_string(n) + "個入手した。");
        EXPECT_EQ((c.id == 0 ? run().fireElement : c.id == 2 ? run().windElement : run().earthElement), n);
        panel.ShowInventory();  // straight back to the rows
        EXPECT_FALSE(field.treasureInfoPanel->node().activeSelf());
        test.Seconds(1.2);
        EXPECT_TRUE(field.WaitingForChoice());
    }
}

// A story's gift opens the treasure panel with the action card it names; a number outside the
// table gives nothing and the field goes on, rather than waiting for ever.
TEST_F(FieldScreenTest, AStoryGiftGivesTheActionCardItNamesOrNothing) {
    const auto& actions = content::ActionCardDatabase::instance->cards;
    for (const int id : {20, 0, -1, static_cast<int>(actions.size())}) {
        SCOPED_TRACE(id);
        auto& field = Enter(2, 0);
        test.Seconds(3);
        ASSERT_TRUE(field.WaitingForChoice());
        field.GetActionCard(id);
        test.Seconds(0.6);
        const bool gives = id >= 0 && id < static_cast<int>(actions.size());
        EXPECT_EQ(field.fieldInfoPanel->eventTitleText->node().ActiveInHierarchy(), gives);
        if (!gives) {
            test.Seconds(1.2);
            EXPECT_TRUE(field.WaitingForChoice());
            continue;
        }
        EXPECT_EQ(field.fieldInfoPanel->messageText->text, actions.at(static_cast<std::size_t>(id)).cardName + "\nを入手した。");
        field.fieldInfoPanel->ShowInventory();
        ASSERT_TRUE(field.treasureInfoPanel->node().activeSelf());
        EXPECT_EQ(field.treasureInfoPanel->battleCard->id, id);
    }
}

TEST_F(FieldScreenTest, TheTreasurePanelKeepsToTheDeckCost) {
    auto& field = Enter(2, 0);
    auto& treasure = *field.treasureInfoPanel;
    // Deck cost 8 of 10: a rank 2 card goes in, a rank 3 card does not.
    for (int i = 0; i < 8; ++i)
        run().battleDeck.push_back(content::ObjectExtension::DeepClone(content::ActionCardDatabase::instance->cards.at(0)));
    run().deckMaxNum = 10;
    const auto idOfRank = [](int rank) {
        const auto& cards = content::ActionCardDatabase::instance->cards;
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (cards[i].cardRank == rank) return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(idOfRank(2), 0);
    ASSERT_GE(idOfRank(3), 0);
    OfferFind(treasure, idOfRank(2), 2);
    EXPECT_EQ(treasure.deckCostText->text, "8 / 10");
    EXPECT_TRUE(treasure.deckInButton->interactable);
    EXPECT_FALSE(treasure.trashButton->interactable);  // an action card cannot be left behind
    OfferFind(treasure, idOfRank(3), 2);
    EXPECT_FALSE(treasure.deckInButton->interactable);
    EXPECT_TRUE(treasure.repositoryInButton->interactable);

    // A field item left behind still counts as found.
    const int foundBefore = profile().profile.fieldItemGetFlag.at(0);
    OfferFind(treasure, 0, 1);
    EXPECT_TRUE(treasure.trashButton->interactable);
    treasure.node().SetActive(true);
    treasure.Trash();
    EXPECT_EQ(profile().profile.fieldItemGetFlag.at(0), foundBefore + 1);
    EXPECT_EQ(run().battleDeck.size(), 8u);
}

TEST_F(FieldScreenTest, FieldItemsActAtOnceFromTheHandsCardPanel) {
    const struct {
        const char* item;
        int hpBefore;
        bool bleeding;
        int hpAfter;
        const char* title;
        const char* info;
    } cases[] = {
        {"おにぎり", 100, false, 151, "HPが回復した！！", "HPが51回復した。"},
        {"おにぎり", 100, true, 100, "HPが回復した！！", "HPが0回復した。"},
        {"叫ぶ大根", 100, false, 116, "状態が元に戻った！", "HPが16回復した。\n状態異常が全てなくなった。"},
        {"おにぎり", 180, false, 200, "HPが回復した！！", "HPが20回復した。"},
        {"向上のお守り", 198, false, 200, "向上状態になった！", "向上状態になった！\nHPが2回復した。"},
        {"向上のお守り", 200, false, 200, "向上状態になった！", "向上状態になった！\nHPが0回復した。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.bleeding ? " bleeding" : ""));
        auto& field = Enter(2, 0);
        auto& card = AddFieldItem(c.item);
        field.CreateHandCard();
        run().hp = c.hpBefore;
        run().conditionList.fill(0);
        run().conditionList[4] = c.bleeding ? 3 : 0;
        run().conditionList[1] = 3;
        field.cardInfoPanel->LoadCardData(card);
        ASSERT_TRUE(field.cardInfoPanel->useButton->interactable);
        field.cardInfoPanel->CardUse();
        EXPECT_EQ(run().hp, c.hpAfter);
        EXPECT_TRUE(field.useItemPanel->node().activeSelf());
        EXPECT_EQ(field.useItemPanel->effectTitle->text, c.title);
        EXPECT_EQ(field.useItemPanel->effectInfo->text, c.info);
        EXPECT_TRUE(run().battleDeck.empty());  // one use each: used up
        test.Frames(10);
        EXPECT_EQ(field.handArea->children().size(), 0u);
        const std::string item = c.item;
        EXPECT_EQ(run().conditionList[1], item == "叫ぶ大根" ? 0 : 3);
        EXPECT_EQ(run().conditionList[5], item == "向上のお守り" ? 5 : 0);
    }
}

// An item that only heals does nothing at full HP: it is refused and kept.
TEST_F(FieldScreenTest, AHealingItemIsRefusedAtFullHpAndKept) {
    auto& field = Enter(2, 0);
    auto& card = AddFieldItem("おにぎり");
    field.CreateHandCard();
    run().hp = run().maxHP;
    field.cardInfoPanel->LoadCardData(card);
    field.cardInfoPanel->CardUse();
    EXPECT_EQ(run().hp, run().maxHP);
    ASSERT_EQ(run().battleDeck.size(), 1u);
    EXPECT_EQ(run().battleDeck[0]->useCount, 0);
    EXPECT_TRUE(field.useItemPanel->node().activeSelf());
    EXPECT_FALSE(field.cardInfoPanel->IsShown()) << "the message is not hidden under the card";
    EXPECT_EQ(field.useItemPanel->effectInfo->text, "HPが満タンなので使えない。");
}

// A detail panel opened just before a trap broke its rope cannot use the rope any more.
TEST_F(FieldScreenTest, AnItemBrokenWhileItsPanelIsOpenCannotBeUsed) {
    auto& field = Enter(2, 0);
    auto& rope = AddFieldItem("ロープ");
    field.CreateHandCard();
    run().hp = run().maxHP / 2;
    field.cardInfoPanel->LoadCardData(rope);
    test.engine->random().Seed(SeedWhereItemBreaks(true));
    auto& trap = *field.fieldInfoPanel;
    trap.eventType = 4;
    trap.eventEffect = 0;
    trap.ShowEvent();
    ASSERT_TRUE(run().battleDeck.empty());
    const int hpBefore = run().hp;
    field.cardInfoPanel->CardUse();
    EXPECT_EQ(run().hp, hpBefore);
    EXPECT_FALSE(field.useItemPanel->node().activeSelf());
    EXPECT_FALSE(field.cardInfoPanel->IsShown());
}

// With a full deck, moving a deck card to the repository from the deck list opened over the
// treasure panel makes room for the card found.
TEST_F(FieldScreenTest, MakingRoomFromTheTreasurePanelUnlocksTheFoundCard) {
    auto& field = Enter(2, 0);
    for (int i = 0; i < 5; ++i) AddFieldItem("おにぎり").deckInFlag = 1;
    run().deckMaxNum = 5;
    auto& treasure = *field.treasureInfoPanel;
    OfferFind(treasure, 0, 1);
    treasure.node().SetActive(true);
    ASSERT_FALSE(treasure.deckInButton->interactable);
    treasure.ShowDeck();
    field.cardInfoPanel->LoadCardData(*run().battleDeck[0]);
    field.cardInfoPanel->RepositoryIn();
    EXPECT_EQ(treasure.deckCostText->text, "4 / 5");
    EXPECT_TRUE(treasure.deckInButton->interactable);
}

// Every card of a hand up to twenty can be reached where it is drawn, its name and its turns
// to wait in sight, and a tap on it opens its details.
TEST_F(FieldScreenTest, EveryCardOfACrowdedHandCanBeHitWhereItIsDrawn) {
    for (int count : {6, 14, 20}) {
        SCOPED_TRACE(count);
        auto& field = Enter(2, 0);
        for (int i = 0; i < count; ++i) {
            run().battleDeck.push_back(content::ObjectExtension::DeepClone(content::ActionCardDatabase::instance->cards.at(3)));
            run().battleDeck.back()->turn = i == count - 1 ? 1 : i % 3;
        }
        field.CreateHandCard();
        test.Frames(1);
        auto& row = *field.handArea->GetComponent<platform::PagedRow>();
        EXPECT_EQ(row.PageCount(), count <= 8 ? 1 : (count + 6) / 7);
        std::ostringstream log;
        platform::ScriptRunner runner(*test.engine, log);
        testing_support::ExpectEveryItemCanBeHitWhereDrawn(*test.engine, runner, row);

        platform::Node& last = *field.handArea->children().back();
        EXPECT_TRUE(last.FindChild("turnImage")->activeSelf());  // ready in 1 turn
        EXPECT_EQ(last.Find("turnImage/turnText")->GetComponent<platform::Text>()->text, "1 ターン");
        EXPECT_EQ(last.Find("cardNameStrip/cardNameText")->GetComponent<platform::Text>()->text, "攻撃サポート");
        const auto at = runner.ReachablePoint(last);
        ASSERT_TRUE(at);
        runner.TapAt(*at);
        EXPECT_TRUE(field.cardInfoPanel->IsShown());
        field.cardInfoPanel->ClosePanel();
    }
}

TEST_F(FieldScreenTest, TheWhetstoneResetsAxesOnlyAndStaysForItsSecondUse) {
    auto& field = Enter(2, 0);
    run().battleDeck.push_back(content::ObjectExtension::DeepClone(content::AxeCardDatabase::instance->cards.at(0)));
    run().battleDeck.push_back(content::ObjectExtension::DeepClone(content::ActionCardDatabase::instance->cards.at(0)));
    run().battleDeck[0]->useCount = 4;
    run().battleDeck[1]->useCount = 4;
    run().battleDeck[1]->turn = 2;
    auto& stone = AddFieldItem("砥石");
    field.cardInfoPanel->LoadCardData(stone);
    field.cardInfoPanel->CardUse();
    EXPECT_EQ(run().battleDeck[0]->useCount, 0);
    EXPECT_EQ(run().battleDeck[1]->useCount, 4);
    EXPECT_EQ(run().battleDeck[1]->turn, 2);
    ASSERT_EQ(run().battleDeck.size(), 3u);  // a second use is left
    EXPECT_EQ(run().battleDeck[2]->useCount, 1);
}

// 草原 2F row 11, column 2 holds トリーン (monster 6, a boss): the first time its story plays and
// calls the named battle; once flagged, the battle starts at once. After the battle the story
// key plays its scene, which shows the banner, and the rows advance.
TEST_F(FieldScreenTest, ABossCardPlaysItsStoryOnceThenFightsAtOnce) {
    profile().profile.eventFlagList.clear();
    auto& field = Enter(2, 10, true, 2);
    ASSERT_EQ(Card(0, 2)->fieldTypeNum, 1);
    ASSERT_EQ(Card(0, 2)->eventEffect, 2);
    Step(2);
    EXPECT_EQ(run().id, 6);
    ASSERT_TRUE(field.dialogue->IsDialogueRunning());
    field.dialogue->Skip();
    EXPECT_EQ(run().eventKey, "薪割り");
    test.Seconds(1.1);
    test.Frames(1);
    EXPECT_EQ(test.engine->CurrentScreen(), "Battle");

    run().eventKey.clear();
    auto& again = Enter(2, 10, true, 2);
    Step(2);
    EXPECT_FALSE(again.dialogue->IsDialogueRunning());
    test.Seconds(1.1);
    test.Frames(1);
    EXPECT_EQ(test.engine->CurrentScreen(), "Battle");

    run().eventKey = "薪割り";
    auto& after = Enter(2, 11, false, 2);
    test.Frames(1);
    ASSERT_TRUE(after.dialogue->IsDialogueRunning());
    after.dialogue->Skip();
    EXPECT_EQ(run().eventKey, "");
    test.Seconds(3);
    EXPECT_TRUE(after.WaitingForChoice());
    EXPECT_EQ(after.playerPosY, 11);
}

TEST_F(FieldScreenTest, NamedBattlesSetTheirStoryKey) {
    EXPECT_EQ(content::NamedBattles().size(), 17u);
    auto& field = Enter(2, 0);
    run().id = 33;
    field.EventBattle();
    EXPECT_EQ(run().eventKey, "暴力反対");
    EXPECT_EQ(run().id, 0);
    test.Seconds(1.1);
    test.Frames(1);
    EXPECT_EQ(test.engine->CurrentScreen(), "Battle");
}

TEST_F(FieldScreenTest, WarpsAndStairsKeepTheRowAndColumn) {
    const struct {
        int type;
        int id;
        int effect;
        const char* dungeon;
        int floor;
    } cases[] = {{10, 3, 2, "Sougen", 2}, {10, 11, 1, "Yukiyama", 1}, {7, 0, 0, "Sougen", 2}, {8, 0, 0, "Sougen", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dungeon);
        Enter(3, 6, true, c.type == 8 ? 2 : 1);
        FieldCard* card = Card(0, 3);  // the player steps onto row 7, column 3
        ASSERT_NE(card, nullptr);
        card->fieldTypeNum = c.type;
        card->eventID = c.id;
        card->eventEffect = c.effect;
        card->SetClickable(true);
        Step(3);
        test.Seconds(1.1);
        test.Frames(2);
        ASSERT_EQ(test.engine->CurrentScreen(), "Field");
        EXPECT_EQ(run().dungeonName, c.dungeon);
        EXPECT_EQ(run().dungeonFloor, c.floor);
        auto* arrived = test.engine->ScreenRoot().GetComponent<MoveManager>();
        EXPECT_EQ(arrived->playerPosX, 3);
        EXPECT_EQ(arrived->playerPosY, 7);
    }
}

// Cards of a floor where half of them may be hidden (砂漠 2F): a boss never is, a flagged event
// shows as open ground and may be hidden like it, a wall never is.
TEST_F(FieldScreenTest, WhichCardsMayBeHidden) {
    auto& field = Enter(2, 0);
    run().dungeonName = "Sabaku";
    run().dungeonFloor = 2;
    profile().profile.eventFlagList = {83};
    auto& row = field.fieldCards[5]->AddChild("testRow");
    const auto hiddenShare = [&](content::FieldData cell) {
        int hidden = 0;
        for (int i = 0; i < 200; ++i) {
            FieldCard& card = FieldCard::Build(row, 0);
            card.Setup(field, cell, 0);
            hidden += card.randomFlag ? 1 : 0;
            if (card.randomFlag) {
                EXPECT_EQ(card.fieldTypeText->text, "？？？");
            }
            if (cell.fieldType == 6) {
                EXPECT_EQ(card.fieldTypeNum, 0);
            }
            card.node().Destroy();
        }
        return hidden;
    };
    EXPECT_EQ(hiddenShare({1, 6, 2}), 0);
    EXPECT_EQ(hiddenShare({5, 0, 0}), 0);
    EXPECT_GT(hiddenShare({1, 6, 0}), 60);
    EXPECT_GT(hiddenShare({6, 83, 0}), 60);
    EXPECT_GT(hiddenShare({0, 0, 0}), 60);
}

// The panel's hand-back goes on in its own frame: the rows reach the next choice 1.1 s after
// the panel closes, not a frame later.
TEST_F(FieldScreenTest, ClosingAnEventPanelAdvancesTheRowsFromThatFrame) {
    auto& field = Enter(2, 0);
    FieldCard* trap = Card(0, 2);
    ASSERT_NE(trap, nullptr);
    trap->fieldTypeNum = 4;
    trap->eventEffect = 0;
    trap->SetClickable(true);
    Step(2);
    test.Seconds(0.5);
    ASSERT_TRUE(field.fieldInfoPanel->node().activeSelf());
    field.fieldInfoPanel->ShowInventory();
    test.Seconds(1);
    test.Seconds(0.1);
    EXPECT_TRUE(field.WaitingForChoice());
}

}  // namespace
}  // namespace field

#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleManager.h"
#include "battle/BattleResultPanel.h"
#include "cards/DeckListPanel.h"
#include "cards/DeckMoves.h"
#include "cards/TreasureInfoPanel.h"
#include "content/ActionCardDatabase.h"
#include "content/ObjectExtension.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "state/PlayerData.h"
#include "support/RunWithEmptyDeck.h"
#include "support/StartGame.h"
#include "support/TestEngine.h"

namespace cards {
namespace {

using content::BattleCard;
using testing_support::TestEngine;

std::unique_ptr<BattleCard> ActionCopy(int id) {
    return content::ObjectExtension::DeepClone(content::ActionCardDatabase::instance->cards.at(id));
}

// The treasure panel as a screen builds it, shown, with the deck list it opens.
class TreasurePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        run = &testing_support::StartRunWithEmptyDeck(test);
        auto& screen = test.engine->ScreenRoot();
        deckList = &BuildDeckListPanel(screen);
        auto& window = screen.AddChild("treasure", {0, 0}, {660, 1140});
        panel = &BuildTreasureInfoPanel(window, window, "お宝を手に入れた！");
        panel->deckListPanel = deckList;
        panel->onClosed = [this] { ++closed; };
        test.Frames(1);
    }

    TestEngine test;
    state::PlayerData* run = nullptr;
    DeckListPanel* deckList = nullptr;
    TreasureInfoPanel* panel = nullptr;
    int closed = 0;
};

// The deck may fill while the panel is open (a card moved in from the deck list): デッキへ,
// still lit from before, checks the cost again and keeps the card on offer.
TEST_F(TreasurePanelTest, DeckInChecksTheDeckCostAtTheTap) {
    auto offered = ActionCopy(0);
    run->deckMaxNum = offered->cardRank;
    panel->Offer(std::move(offered));
    ASSERT_TRUE(panel->deckInButton->interactable);
    run->battleDeck.push_back(ActionCopy(0));
    panel->DeckIn();
    EXPECT_EQ(run->battleDeck.size(), 1u);
    ASSERT_TRUE(panel->battleCard);
    EXPECT_TRUE(panel->node().activeSelf());
    EXPECT_EQ(closed, 0);

    run->battleDeck.clear();
    panel->DeckIn();
    ASSERT_EQ(run->battleDeck.size(), 1u);
    EXPECT_EQ(run->battleDeck.back()->deckInFlag, 1);
    EXPECT_EQ(run->deckCost, run->battleDeck.back()->cardRank);
    EXPECT_EQ(closed, 1);
}

// A find the tables no longer hold offers nothing to take, and leaving it lets the screen go
// on (the capture panel of a battle used to keep every button off, with no way out).
TEST_F(TreasurePanelTest, AFindWithoutATableCardCanOnlyBeLeftBehind) {
    panel->Offer(CopyOfTableCard("MonsterCard", 100000));
    EXPECT_FALSE(panel->deckInButton->interactable);
    EXPECT_FALSE(panel->repositoryInButton->interactable);
    ASSERT_TRUE(panel->trashButton->interactable);
    panel->Trash();
    EXPECT_FALSE(panel->node().activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(run->battleDeck.empty());
    EXPECT_TRUE(run->repositoryList.empty());
}

TEST_F(TreasurePanelTest, ShowDeckOpensTheDeckList) {
    run->battleDeck.push_back(ActionCopy(0));
    panel->Offer(ActionCopy(1));
    panel->ShowDeck();
    EXPECT_TRUE(deckList->IsShown());
}

// Each move finds the card where the panel saw it, or does nothing.
TEST(DeckMovesTest, AMoveOfACardNoLongerThereDoesNothing) {
    TestEngine test;
    auto& run = testing_support::StartRunWithEmptyDeck(test);
    run.deckMaxNum = 100;
    auto stray = ActionCopy(0);
    EXPECT_FALSE(MoveToDeck(run, *stray));
    EXPECT_FALSE(MoveToRepository(run, *stray));
    EXPECT_TRUE(run.battleDeck.empty());
    EXPECT_TRUE(run.repositoryList.empty());

    PutInRepository(run, ActionCopy(0));
    const BattleCard& card = *run.repositoryList.back();
    ASSERT_TRUE(MoveToDeck(run, card));
    EXPECT_EQ(card.deckInFlag, 1);
    EXPECT_FALSE(MoveToDeck(run, card)) << "already in the deck";
    ASSERT_TRUE(MoveToRepository(run, card));
    EXPECT_EQ(card.deckInFlag, 0);
    EXPECT_EQ(run.deckCost, 0);
    run.deckMaxNum = card.cardRank - 1;
    EXPECT_FALSE(MoveToDeck(run, card)) << "over the deck cost";
    EXPECT_TRUE(Holds(run.repositoryList, card));
}

// The capture panel of a battle is the same panel: it opens the deck list too.
TEST(CapturePanelTest, TheBattlesCapturePanelOpensTheDeckList) {
    TestEngine test;
    testing_support::StartGameToTitle(test);
    auto& run = *state::PlayerData::instancePD;
    run.NewGameData();
    run.id = 1;
    run.dungeonName = "Sougen";
    test.engine->LoadScreen("Battle");
    test.Frames(1);
    auto* manager = test.engine->ScreenRoot().GetComponentInChildren<battle::BattleManager>();
    ASSERT_NE(manager, nullptr);
    auto& capture = *manager->battleResultPanel->battleTreasureInfoPanel;
    capture.Offer(CopyOfTableCard("MonsterCard", 1));
    capture.node().SetActive(true);
    ASSERT_NE(capture.node().Find("ShowDeck", true), nullptr);
    capture.ShowDeck();
    EXPECT_TRUE(manager->deckListPanel->IsShown());
}

}  // namespace
}  // namespace cards

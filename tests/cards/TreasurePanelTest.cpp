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
#include "support/OpenBattle.h"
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
    panel->Offer(CopyOfTableCard(content::CardKind::Monster, 100000));
    EXPECT_FALSE(panel->deckInButton->interactable);
    EXPECT_FALSE(panel->repositoryInButton->interactable);
    ASSERT_TRUE(panel->trashButton->interactable);
    panel->Trash();
    EXPECT_FALSE(panel->node().activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(run->battleDeck.empty());
    EXPECT_TRUE(run->repositoryList.empty());
}

// The crystal lines of a find keep inside their area at every text size, one under another
// and in two columns past five, and a line's name never runs into what the crystal does.
TEST_F(TreasurePanelTest, TheCrystalLinesKeepToTheirAreaAtEveryTextSize) {
    const auto edge = [](const platform::Node& node, float side, bool vertical) {
        const auto at = node.WorldPosition();
        const float half = (vertical ? node.size.y : node.size.x) * node.WorldScale() / 2;
        return (vertical ? at.y : at.x) + side * half;
    };
    const auto inside = [&](const platform::Node& inner, const platform::Node& outer) {
        return edge(inner, 1, true) <= edge(outer, 1, true) + 0.5f && edge(inner, -1, true) >= edge(outer, -1, true) - 0.5f &&
               edge(inner, 1, false) <= edge(outer, 1, false) + 0.5f && edge(inner, -1, false) >= edge(outer, -1, false) - 0.5f;
    };
    const struct {
        float textScale;
        std::size_t crystals;
        int columns;
    } cases[] = {{1, 3, 1}, {1, 5, 1}, {1, 10, 2}, {1.25f, 3, 1}, {1.25f, 10, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.textScale) + " x" + std::to_string(c.crystals));
        test.engine->readingTextScale = c.textScale;
        auto card = ActionCopy(0);
        card->optionList.assign(c.crystals, 1);
        panel->Offer(std::move(card));
        test.Frames(1);
        platform::Node& area = *panel->optionArea;
        ASSERT_EQ(area.ChildCount(), c.crystals);
        for (std::size_t i = 0; i < c.crystals; ++i) {
            platform::Node& line = *area.Child(i);
            EXPECT_TRUE(inside(line, area)) << "line " << i;
            const platform::Node& name = *line.Find("nameText");
            const platform::Node& info = *line.Find("infoText");
            EXPECT_TRUE(inside(name, line) && inside(info, line)) << "line " << i;
            const bool apart = edge(name, 1, false) <= edge(info, -1, false) + 0.5f || edge(name, -1, true) >= edge(info, 1, true) - 0.5f;
            EXPECT_TRUE(apart) << "line " << i;
            if (i + 1 < c.crystals && c.columns == 1) {
                EXPECT_GE(edge(line, -1, true), edge(*area.Child(i + 1), 1, true) - 0.5f);
            }
        }
        const float x0 = area.Child(0)->WorldPosition().x;
        EXPECT_EQ(area.Child(c.crystals - 1)->WorldPosition().x != x0, c.columns == 2);
    }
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
    auto* manager = testing_support::OpenBattle(test);
    ASSERT_NE(manager, nullptr);
    auto& capture = *manager->battleResultPanel->battleTreasureInfoPanel;
    capture.Offer(CopyOfTableCard(content::CardKind::Monster, 1));
    capture.node().SetActive(true);
    ASSERT_NE(capture.node().Find("ShowDeck", true), nullptr);
    capture.ShowDeck();
    EXPECT_TRUE(manager->deckListPanel->IsShown());
}

}  // namespace
}  // namespace cards

/*
 * Tests the repository panel, where cards are sorted, listed by tab, moved into the deck within
 * its cost limit, and rearranged by dragging. Small helpers build card lists and reduce them to
 * ids, so that orders can be compared at a glance. Apart from the sort test, which works on plain
 * lists, the tests fill the run, open the panel and act through its buttons, then compare tiles
 * with the run's two lists. Later tests cover paging, where a tile must still lead to its own
 * card.
 */
#include <gtest/gtest.h>

#include "base/BaseCampFixture.h"
#include "base/RepositoryPanel.h"
#include "cards/CardInfoPanel.h"
#include "cards/DeckListObj.h"
#include "content/CardRankChecker.h"
#include "content/MonsterCard.h"
#include "content/OptionDatabase.h"
#include "platform/Button.h"
#include "platform/Image.h"

namespace base {
namespace {

using content::BattleCard;

// The four values the sort orders read, listed so that a case fits on one line.
struct Key {
    int elementNum, cardRank, id, coolTime;
};

// Builds cards that differ only in these four values. They are clones, because writing to the
// database's own card would change it for its other users.
CardList Cards(const std::vector<Key>& keys) {
    CardList cards;
    for (const auto& key : keys) {
        auto card = content::ObjectExtension::DeepClone(content::MonsterCardDatabase::instance->cards.at(1));
        card->elementNum = key.elementNum;
        card->cardRank = key.cardRank;
        card->id = key.id;
        card->coolTime = key.coolTime;
        cards.push_back(std::move(card));
    }
    return cards;
}

std::vector<int> Ids(const CardList& cards) {
    std::vector<int> ids;
    for (const auto& card : cards) ids.push_back(card->id);
    return ids;
}

class RepositoryPanelTest : public ::testing::Test, protected test::BaseCampFixture {
protected:
    // Loads the scene anew, so cards must be in place beforehand and a panel returned by an
    // earlier call must no longer be used.
    RepositoryPanel& Open() {
        Load("Menu");
        Tap("ShowRepository");
        return *Node("reipositoryPanel").GetComponent<RepositoryPanel>();
    }
};

TEST_F(RepositoryPanelTest, SortOrdersCompareTheirKeysInTurn) {
    // {element, rank, id, cool time}
    const std::vector<Key> keys = {{2, 1, 30, 4}, {1, 3, 10, 1}, {1, 2, 20, 0}, {0, 5, 40, 9}};
    // Element comes first in orders 1 to 3, so 40 leads and 30 ends. Between 10 and 20, both of
    // element 1, rank 2 before 3 and cool time 0 before 1 put 20 first, while the id puts 10
    // first.
    const struct {
        int order;
        std::vector<int> ids;
    } cases[] = {
        {0, {10, 20, 30, 40}},  // id
        {1, {40, 20, 10, 30}},  // element, then rank
        {2, {40, 10, 20, 30}},  // element, then id
        {3, {40, 20, 10, 30}},  // element, then cool time
        {4, {30, 10, 20, 40}},  // no such order: unchanged
        {-1, {30, 10, 20, 40}},
    };
    for (const auto& c : cases) {
        // Built again for each order, so an unknown order is seen to leave the original sequence
        // and not that of the previous case.
        auto cards = Cards(keys);
        SortCards(cards, c.order);
        EXPECT_EQ(Ids(cards), c.ids) << "order " << c.order;
    }
}

TEST_F(RepositoryPanelTest, TabsShowTheirKindsAndTheChosenButtonIsMarked) {
    InRepository(Action(1));
    InRepository(Axe(1));
    InRepository(Monster(3));
    InRepository(BattleItem(2));
    InRepository(FieldItem(4));
    InRepository(FieldItem(5));
    auto& panel = Open();
    EXPECT_TRUE(Node("repositoryArea/tile1").activeSelf());
    EXPECT_EQ(Node("repositoryArea").ChildCount(), 2u) << "action and axe cards";

    const struct {
        int tab;
        std::size_t tiles;
    } tabs[] = {{1, 1}, {2, 1}, {3, 2}, {0, 2}};
    // Returns to tab 0 at the end, so the opening tab is also checked after it has been left.
    for (const auto& t : tabs) {
        Tap("LoadRepositoryButton" + std::to_string(t.tab));
        EXPECT_EQ(panel.repositoryIndex, t.tab);
        int live = 0;
        // Tiles of the previous tab may still be children marked as destroyed, so ChildCount would
        // be too high and only live ones are counted.
        for (auto& child : Node("repositoryArea").children()) live += child->IsDestroyed() ? 0 : 1;
        EXPECT_EQ(live, static_cast<int>(t.tiles)) << "tab " << t.tab;
        for (int i = 0; i < RepositoryPanel::kTabs; ++i) {
            const auto colour = ImageColour("LoadRepositoryButton" + std::to_string(i));
            // Looks at all the tab buttons, which also shows that the one marked before has got
            // its normal colour back.
            EXPECT_FLOAT_EQ(colour.r, i == t.tab ? 0.8f : 0.8784314f);
            EXPECT_FLOAT_EQ(colour.g, i == t.tab ? 0.5f : 0.8509804f);
        }
    }
}

TEST_F(RepositoryPanelTest, TheCrystalTabListsTheStockAndASortKeepsIt) {
    gameData().profile.optionCount.assign(gameData().profile.optionCount.size(), 0);
    // The position is the crystal's id and the value its stock, so ids 3 and 7 become rows 0 and
    // 1.
    gameData().profile.optionCount[3] = 3;
    gameData().profile.optionCount[7] = 1;
    auto& panel = Open();
    Tap("LoadRepositoryButton4");
    EXPECT_TRUE(Node("optionPanel").activeSelf());
    EXPECT_EQ(TextOf("optionArea/option0/optionCount"), "x 3");
    EXPECT_EQ(TextOf("optionArea/option1/optionCount"), "x 1");
    EXPECT_EQ(TextOf("optionArea/option0/rankText"),
              "Rank " + content::CardRankChecker().CardRankStar(content::OptionDatabase::Find(3)->rank));
    EXPECT_EQ(runner.FindNode("optionArea/option2"), nullptr) << "a crystal with no stock has no row";

    // The sort button is shared by the tabs. It must record its order without switching from the
    // crystals to a card tab.
    Tap("SortRepositoryButton2");
    EXPECT_EQ(panel.repositoryIndex, 4);
    EXPECT_EQ(panel.sortIndex, 2);
    EXPECT_TRUE(Node("optionPanel").activeSelf());
}

TEST_F(RepositoryPanelTest, ACardJoinsTheDeckOnlyWithinTheCostLimit) {
    playerData().level = 3;
    gameData().profile.deckBonus = 1;
    // Recalculates the limit from level 3 plus a bonus of 1, as changing the two fields alone does
    // not.
    playerData().SetParam();  // limit 4
    // A card's rank is what it costs in the deck, so this one uses 2 of the 4.
    InDeck(Monster(1)).cardRank = 2;
    auto& fits = InRepository(Action(1));
    fits.cardRank = 2;
    Open();
    EXPECT_EQ(TextOf("deckCountText"), "デッキコスト　2 / 4");

    Tap("repositoryArea/tile0");
    EXPECT_TRUE(Interactable("DeckIn")) << "2 + 2 = 4 is at the limit";
    Tap("DeckIn");
    EXPECT_EQ(TextOf("deckCountText"), "デッキコスト　4 / 4");
    EXPECT_EQ(fits.deckInFlag, 1);

    auto& over = InRepository(Action(2));
    over.cardRank = 1;
    // The card was added behind the open panel's back, and sorting redraws the list. It is the
    // only card left in the repository, so it becomes tile0.
    Tap("SortRepositoryButton0");
    Tap("repositoryArea/tile0");
    EXPECT_FALSE(Interactable("DeckIn"));
    Node("DeckIn").GetComponent<platform::Button>()->interactable = true;  // a script calling it anyway
    Tap("DeckIn");
    // The deck is full at 4 and one more would make 5, so the tap changes neither the deck nor its
    // cost.
    EXPECT_EQ(playerData().battleDeck.size(), 2u);
    EXPECT_EQ(playerData().deckCost, 4);
}

TEST_F(RepositoryPanelTest, SendingTheDeckBackKeepsTheRepositoryInItsOrder) {
    // The deck holds 5 before 0 and the repository holds 3. Simply appending would leave ids out
    // of order, while the expected result is 0, 3, 5.
    InDeck(Action(5));
    InDeck(Action(0));
    InRepository(Action(3));
    Open();
    EXPECT_TRUE(Interactable("AllSendRepository"));
    Tap("AllSendRepository");
    EXPECT_EQ(test.backend().effect.clip.path, "Sound/Equip");
    EXPECT_TRUE(playerData().battleDeck.empty());
    EXPECT_EQ(Ids(playerData().repositoryList), (std::vector<int>{0, 3, 5}));
    for (auto& card : playerData().repositoryList) EXPECT_EQ(card->deckInFlag, 0);
    EXPECT_EQ(TextOf("deckCountText"), "デッキコスト　0 / " + std::to_string(playerData().deckMaxNum));
    EXPECT_FALSE(Interactable("AllSendRepository")) << "nothing left to send";
}

TEST_F(RepositoryPanelTest, DraggingExchangesTilesAndConfirmingWritesTheOrder) {
    // The two tiles change places and the others stay. Moving tile 1 onto tile 3 gives 0, 3, 2, 1,
    // where an insertion would give 0, 2, 3, 1.
    const struct {
        const char* from;
        const char* to;
        std::vector<int> ids;
    } cases[] = {
        {"alignmentArea/tile1", "alignmentArea/tile3", {0, 3, 2, 1}},  // B on D
        {"alignmentArea/tile2", "alignmentArea/tile0", {2, 1, 0, 3}},  // C on A
        {"alignmentArea/tile1", "heading", {0, 1, 2, 3}},              // released away from the tiles
    };
    for (const auto& c : cases) {
        // The previous case wrote its order into the deck, so each one starts again from 0, 1, 2,
        // 3.
        playerData().battleDeck.clear();
        for (int id = 0; id < 4; ++id) InDeck(Action(id));
        const int cost = playerData().deckCost;
        auto& panel = Open();
        Tap("Alignment");
        Drag(c.from, c.to);
        // During the drag only the tiles move. The deck itself stays as it was until AlignmentEnd.
        EXPECT_EQ(Ids(playerData().battleDeck), (std::vector<int>{0, 1, 2, 3})) << "only confirming writes";
        Tap("AlignmentEnd");
        EXPECT_FALSE(panel.IsAligning());
        EXPECT_EQ(Ids(playerData().battleDeck), c.ids) << c.from << " on " << c.to;
        // Reordering the same cards must not count their costs a second time.
        EXPECT_EQ(playerData().deckCost, cost);
    }
}

TEST_F(RepositoryPanelTest, ALongRepositoryIsShownAPageAtATime) {
    // The remainder keeps the ids between 0 and 19 while the number of cards goes on growing.
    for (int i = 0; i < 45; ++i) InRepository(Action(i % 20));
    Open();
    EXPECT_EQ(TextOf("repositoryAreaPager/pageText"), "1 / 3");
    EXPECT_FALSE(Interactable("repositoryAreaPager/PagePrev"));
    Tap("repositoryAreaPager/PageNext");
    Tap("repositoryAreaPager/PageNext");
    EXPECT_EQ(TextOf("repositoryAreaPager/pageText"), "3 / 3");
    // Tiles are named by their place in the whole list, not on the page, so the last of 45 cards
    // is tile44 and tile0 is absent from the last page.
    EXPECT_NE(runner.FindNode("repositoryArea/tile44"), nullptr);
    EXPECT_EQ(runner.FindNode("repositoryArea/tile0"), nullptr);
    EXPECT_FALSE(Interactable("repositoryAreaPager/PageNext"));
}

// However long the deck, the row shows it a page at a time with every tile a finger wide: a
// tap on each tile, on its page, opens that very card.
TEST_F(RepositoryPanelTest, TheDeckRowKeepsEveryTileWideAndTappable) {
    for (int count : {3, 7, 8, 43, 100}) {
        SCOPED_TRACE(count);
        playerData().battleDeck.clear();
        for (int i = 0; i < count; ++i) InDeck(Action(i % 20));
        auto& panel = Open();
        std::vector<const BattleCard*> reached;
        // Walks through the pages until the next button is missing or disabled, gathering the card
        // behind each tile on the way.
        for (bool more = true; more;) {
            for (auto& tile : panel.deckArea->children()) {
                if (tile->IsDestroyed()) continue;
                EXPECT_GE(tile->size.x * tile->WorldScale(), 80.0f) << tile->name;
                // An empty answer means that nothing prevents a tap on this tile.
                EXPECT_EQ(runner.WhyUntappable(*tile, tile->name), "");
                Tap(tile->name);
                ASSERT_TRUE(panel.cardInfoPanel->IsShown()) << tile->name;
                reached.push_back(panel.cardInfoPanel->battleCard);
                // The card window has to be closed before the next tile is tapped.
                Tap("CardInfoPanel/window/ClosePanel");
            }
            // The lookup comes first because a pager node may not exist, in which case the first
            // page is the last.
            auto* next = runner.FindNode("deckAreaPager/PageNext");
            more = next && Interactable("deckAreaPager/PageNext");
            if (more) Tap("deckAreaPager/PageNext");
        }
        ASSERT_EQ(reached.size(), static_cast<std::size_t>(count));
        // Compares addresses, not ids, because ids repeat after 20 cards and a tile opening the
        // wrong copy would otherwise go unnoticed.
        for (int i = 0; i < count; ++i) EXPECT_EQ(reached[static_cast<std::size_t>(i)], playerData().battleDeck[static_cast<std::size_t>(i)].get());
        Tap("reipositoryPanel/frame/ClosePanel");
    }
}

}  // namespace
}  // namespace base

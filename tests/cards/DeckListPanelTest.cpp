/*
 * Checks the deck list panel and its tiles by building them on a headless engine and reading back
 * the resulting nodes. Tests put cards straight into the run's deck, and opening the panel turns
 * that deck into tiles and a cost line. A tap on a tile leads through the owning list to the card
 * detail panel, which is why the fixture links the two panels. Tests of a single tile's look build
 * it alone from a card, so the card's fields must be set before the tile is built. The layout
 * tests run a frame first and then compare world rectangles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "audio/AudioServices.h"
#include "cards/CardInfoPanel.h"
#include "cards/DeckListObj.h"
#include "cards/DeckListPanel.h"
#include "content/ActionCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/ContentServices.h"
#include "content/MonsterCardDatabase.h"
#include "content/ObjectExtension.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ScriptRunner.h"
#include "platform/Text.h"
#include "state/PlayerData.h"
#include "state/StateServices.h"
#include "support/RunWithEmptyDeck.h"
#include "support/TestEngine.h"

namespace cards {
namespace {

using content::BattleCard;
using testing_support::TestEngine;

// Edges in world coordinates, with y growing upwards, so bottom is the smaller number.
struct Rect {
    float left, right, bottom, top;
};

// Takes WorldPosition as the centre and scales the size before halving it. A 100 x 40 node at
// scale 0.5 centred on (10, 0) spans -15 to 35 across and -10 to 10 upwards.
Rect CanvasRect(const platform::Node& node) {
    const platform::Vec2 centre = node.WorldPosition();
    const float halfWidth = node.size.x * node.WorldScale() / 2;
    const float halfHeight = node.size.y * node.WorldScale() / 2;
    return {centre.x - halfWidth, centre.x + halfWidth, centre.y - halfHeight, centre.y + halfHeight};
}

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kTouch = 0.01f;
    return a.left < b.right - kTouch && b.left < a.right - kTouch && a.bottom < b.top - kTouch &&
           b.bottom < a.top - kTouch;
}

// Has no tolerance, unlike Overlap: an edge exactly on the border is inside, and the smallest step
// past it is not.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
}

// The game's services on the headless backend, a new run with an empty deck, and the deck
// list with its card detail panel as a screen builds them.
class DeckListPanelTest : public ::testing::Test {
protected:
    // Both panels must exist before they are linked, since each keeps a pointer to the other.
    void SetUp() override {
        run = &testing_support::StartRunWithEmptyDeck(test);
        // This limit is the second number in the cost line the tests compare, as in "4 / 5".
        run->deckMaxNum = 5;

        auto& screen = test.engine->ScreenRoot();
        panel = &BuildDeckListPanel(screen);
        cardInfo = &cards::BuildCardInfoPanel(screen, cards::CardTrashKind::General);
        panel->cardInfoPanel = cardInfo;
        cardInfo->deckListPanel = panel;
        test.Frames(1);
    }

    // Clones the card so that a test can change its fields without touching the shared table. The
    // deck owns the clone through a pointer, so the returned reference survives later additions
    // but not battleDeck.clear(). The deck cost is not updated here.
    BattleCard& InDeck(const BattleCard& tableCard) {
        auto card = content::ObjectExtension::DeepClone(tableCard);
        card->deckInFlag = 1;
        run->battleDeck.push_back(std::move(card));
        return *run->battleDeck.back();
    }
    static const BattleCard& Action(int id) { return content::ActionCardDatabase::instance->cards.at(id); }
    static const BattleCard& Monster(int id) { return content::MonsterCardDatabase::instance->cards.at(id); }

    // Destroyed tiles can still be among the children right after the list is rebuilt, so they are
    // skipped. Without that, a test that reads the tiles before the next frame could count old
    // ones.
    std::vector<DeckListObj*> Tiles() const {
        std::vector<DeckListObj*> tiles;
        for (auto& child : panel->deckArea->children())
            if (!child->IsDestroyed()) tiles.push_back(child->GetComponent<DeckListObj>());
        return tiles;
    }
    // A tile drawn on its own, outside any list.
    DeckListObj& LooseTile(BattleCard& card) { return BuildDeckListObj(test.engine->ScreenRoot(), card); }

    TestEngine test;
    std::ostringstream log;
    // Built from the engine and the log, so both members must stay declared above it.
    platform::ScriptRunner runner{*test.engine, log};
    state::PlayerData* run = nullptr;
    DeckListPanel* panel = nullptr;
    cards::CardInfoPanel* cardInfo = nullptr;
};

TEST_F(DeckListPanelTest, OpenShowsTheDeckInOrderWithItsCost) {
    BattleCard& first = InDeck(Action(0));
    BattleCard& second = InDeck(Monster(1));
    BattleCard& third = InDeck(Action(1));
    // The rank has to change before Open, which works out the cost. The expected total of 4 leaves
    // 2 for the other two cards together.
    third.cardRank = 2;
    panel->Open();

    EXPECT_TRUE(panel->IsShown());
    const auto tiles = Tiles();
    // Stops the test here on a wrong count, because the lines below index the vector.
    ASSERT_EQ(tiles.size(), 3u);
    // Compares addresses: a tile must point at the deck's own card, not at a copy with equal
    // values.
    EXPECT_EQ(tiles[0]->battleCard, &first);
    EXPECT_EQ(tiles[1]->battleCard, &second);
    EXPECT_EQ(tiles[2]->battleCard, &third);
    EXPECT_EQ(run->deckCost, 4);
    EXPECT_EQ(panel->deckCountText->text, "デッキコスト 4 / 5");
}

TEST_F(DeckListPanelTest, EmptyDeckShowsNoTilesAndZeroCost) {
    // A stale cost that matches no deck. Open has to count again, or the line would read 3 / 5.
    run->deckCost = 3;
    panel->Open();
    EXPECT_TRUE(Tiles().empty());
    EXPECT_EQ(panel->deckCountText->text, "デッキコスト 0 / 5");
}

TEST_F(DeckListPanelTest, ReopeningFollowsTheDeck) {
    InDeck(Action(0));
    panel->Open();
    runner.Tap(*panel->container->Find("ClosePanel"));
    EXPECT_FALSE(panel->IsShown());

    // Frees the card shown at the first opening. The list must be built anew: with the old tile
    // left in it, there would be three tiles instead of two.
    run->battleDeck.clear();
    InDeck(Action(1));
    InDeck(Action(2));
    panel->Open();
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->battleCard, run->battleDeck[0].get());
}

TEST_F(DeckListPanelTest, TappingATileOpensItsCardDetails) {
    InDeck(Action(0));
    BattleCard& monster = InDeck(Monster(1));
    panel->Open();
    test.Frames(1);
    // Taps the second tile, so a tap that opened the first card regardless would be noticed.
    runner.Tap(Tiles()[1]->node());

    EXPECT_TRUE(cardInfo->IsShown());
    EXPECT_EQ(cardInfo->battleCard, &monster);
}

// The card is in the deck and the detail panel exists; only the link from tile to list is absent.
// DetailOn must then return without opening anything.
TEST_F(DeckListPanelTest, TileWithoutAnOwnerListIgnoresTaps) {
    BattleCard& card = InDeck(Action(0));
    DeckListObj& tile = LooseTile(card);
    test.Frames(1);
    tile.DetailOn();
    EXPECT_FALSE(cardInfo->IsShown());
}

TEST_F(DeckListPanelTest, TileShowsUsesLeftOnlyWhenNotNegative) {
    struct Case {
        int maxUseCount, useCount;
        bool shown;
        std::string text;
    } cases[] = {{5, 5, true, "0"}, {3, 1, true, "2"}, {5, 6, false, ""}, {-1, 0, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.maxUseCount) + " / " + std::to_string(c.useCount));
        BattleCard& card = InDeck(Action(0));
        card.maxUseCount = c.maxUseCount;
        card.useCount = c.useCount;
        DeckListObj& tile = LooseTile(card);
        EXPECT_EQ(tile.useCountText->node().activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(tile.useCountText->text, c.text);
        }
    }
}

// Only a positive turn shows the mark; zero and negative values hide it. The label is the first
// child of the mark and is read only when the mark is visible.
TEST_F(DeckListPanelTest, TileMarksRestingCards) {
    struct Case {
        int turn;
        bool shown;
    } cases[] = {{0, false}, {-1, false}, {1, true}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        BattleCard& card = InDeck(Action(0));
        card.turn = c.turn;
        DeckListObj& tile = LooseTile(card);
        EXPECT_EQ(tile.turnImage->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(tile.turnImage->Child(0)->GetComponent<platform::Text>()->text,
                      std::to_string(c.turn) + " ターン");
        }
    }
}

// The badge number is also the end of the sprite name, so the two must stay in step. The last
// element has no badge, and its sprite is left unchecked.
TEST_F(DeckListPanelTest, TileBadgeFollowsTheElementText) {
    struct Case {
        std::string element;
        int badge;  // -1: hidden
    } cases[] = {{"火", 0}, {"水", 1}, {"風", 2}, {"土", 3}, {"聖", 4}, {"無", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        BattleCard& card = InDeck(Action(0));
        card.elementType = content::ParseElement(c.element).value();
        DeckListObj& tile = LooseTile(card);
        EXPECT_EQ(tile.elementBadge->node().activeSelf(), c.badge >= 0);
        if (c.badge >= 0) {
            EXPECT_EQ(tile.elementBadge->sprite, "ElementBadge/" + std::to_string(c.badge));
        }
    }
}

TEST_F(DeckListPanelTest, TilePictureAndFrame) {
    // Read from the table rather than written as a number, so the first two cases still mean
    // "unchanged" and "one more" if the table card gains a crystal.
    const std::size_t tableCrystals = Monster(1).optionList.size();
    struct Case {
        const char* name;
        const BattleCard& card;
        std::size_t crystals;
        std::string picture, frame;
        float scale;
    } cases[] = {
        {"monster as its table card", Monster(1), tableCrystals, "MonsterCard/1", "CardFrame/1", 0.75f},
        {"monster with one more", Monster(1), tableCrystals + 1, "MonsterCard/1", "CardFrame/2", 0.75f},
        {"monster with ten", Monster(1), 10, "MonsterCard/1", "CardFrame/3", 0.75f},
        {"action card with ten", Action(2), 10, "ActionCard/2", "CardFrame/1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleCard& card = InDeck(c.card);
        // Cuts the list or pads it with id 0, as only the number of crystals matters here. For
        // monsters the frame climbs from 1 to 3 with added crystals, while an action card keeps
        // frame 1 even with ten.
        card.optionList.resize(c.crystals, 0);
        DeckListObj& tile = LooseTile(card);
        EXPECT_EQ(tile.cardImage->sprite, c.picture);
        EXPECT_EQ(tile.cardFrame->sprite, c.frame);
        EXPECT_FLOAT_EQ(tile.cardImage->node().scale, c.scale);
    }
}

// Compares each pair of tiles once, which for 60 cards makes 60 * 59 / 2 = 1770 pairs. The panel
// is opened again for each count without being closed, so Open must also replace a list that is
// already showing.
TEST_F(DeckListPanelTest, LongDecksStayInsideTheListWithoutOverlapping) {
    for (int count : {1, 5, 20, 21, 60}) {
        SCOPED_TRACE(count);
        run->battleDeck.clear();
        for (int i = 0; i < count; ++i) InDeck(Action(0));
        panel->Open();
        test.Frames(1);
        const auto tiles = Tiles();
        ASSERT_EQ(tiles.size(), static_cast<std::size_t>(count));
        const Rect area = CanvasRect(*panel->deckArea);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const Rect tile = CanvasRect(tiles[i]->node());
            EXPECT_TRUE(Inside(tile, area)) << "tile " << i;
            // Starts after i because a tile compared with itself would always overlap.
            for (std::size_t j = i + 1; j < tiles.size(); ++j)
                EXPECT_FALSE(Overlap(tile, CanvasRect(tiles[j]->node()))) << "tiles " << i << ", " << j;
        }
    }
}

// Every text and button of both panels sits inside its window and clear of the others.
TEST_F(DeckListPanelTest, PanelLayoutsKeepTextsAndButtonsApart) {
    BattleCard& card = InDeck(Monster(1));
    // Ten crystals give the detail panel a long card to lay out.
    card.optionList.resize(10, 0);
    panel->Open();
    cardInfo->LoadCardData(card);
    test.Frames(1);
    for (platform::Node* window : {panel->container->Find("window"), cardInfo->container->Find("window")}) {
        SCOPED_TRACE(window->parent()->name);
        std::vector<platform::Node*> parts;
        window->Walk([&](platform::Node& node) {
            // A button's label lies on top of the button, so it would be reported as an overlap.
            // Only the button itself is measured.
            const bool labelOfButton = node.parent() && node.parent()->GetComponent<platform::Button>();
            if (!node.ActiveInHierarchy() || labelOfButton) return;
            if (node.GetComponent<platform::Text>() || node.GetComponent<platform::Button>()) parts.push_back(&node);
        });
        const Rect bounds = CanvasRect(*window);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect part = CanvasRect(*parts[i]);
            EXPECT_TRUE(Inside(part, bounds)) << parts[i]->Path();
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(part, CanvasRect(*parts[j]))) << parts[i]->Path() << " / " << parts[j]->Path();
        }
    }
}

}  // namespace
}  // namespace cards

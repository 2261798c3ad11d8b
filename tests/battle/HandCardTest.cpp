/*
 * Checks the hand shown during card selection: how presses select cards or open the details, how
 * the totals follow the selection, how a large hand is split into pages, and what each card
 * displays. A test builds a deck, and StartWith puts it against a harmless monster and plays on
 * until the first selection opens. From there, taps and presses find cards by name, so names
 * within a deck have to differ. The results are read from the battle's texts and from the card
 * objects.
 */
#include "BattleTestSupport.h"

#include "cards/CardInfoPanel.h"
#include "platform/Image.h"
#include "platform/PagedRow.h"
#include "support/HandReach.h"

namespace battle::test {
namespace {

// Adds a start that always uses the harmless monster, so that a test needs to state only its deck.
class HandCardTest : public BattleFixture {
protected:
    BattleManager& StartWith(std::vector<std::unique_ptr<content::BattleCard>> deck) {
        // The monster row goes in before StartBattle, which loads the battle screen.
        BattleFixture::Dummy();
        Deck(std::move(deck));
        return StartBattle();
    }
};

TEST_F(HandCardTest, ShortPressTogglesTheSelectionAndLongPressOpensTheDetails) {
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(Card("剣", 7, 3));
    auto& battle = StartWith(std::move(deck));
    BattleCardObj& card = HandCard("剣");
    // A press of 0.1 s counts as short and one of 0.3 s as long; the limit lies between the two.
    Press("剣", 0.1);
    EXPECT_EQ(card.selectCard, 1);
    EXPECT_TRUE(card.selectImage->activeSelf());
    EXPECT_EQ(battle.attackText->text, "7");
    Press("剣", 0.1);
    EXPECT_EQ(card.selectCard, 0);
    EXPECT_EQ(battle.attackText->text, "0");

    Press("剣", 0.3);
    // The long press must not also toggle the card when the finger lifts, so the selection is
    // still 0.
    EXPECT_EQ(card.selectCard, 0);
    ASSERT_TRUE(battle.cardInfoPanel->IsShown());
    EXPECT_EQ(battle.cardInfoPanel->cardNameText->text, "剣");
    EXPECT_FALSE(battle.cardInfoPanel->trashButton->node().activeSelf());  // not before the battle ends
}

// The ratio is applied to each card before adding: 7 * 1.5 = 10.5 becomes 10, and two of them give
// 20, where rounding the sum would give 21. The guards of 5 and 3 are doubled to 10 and 6, which
// makes 16.
TEST_F(HandCardTest, SupportCardsMultiplyTheTotalsWhileSelected) {
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(Card("剣", 7, 5));
    deck.push_back(Card("槍", 7, 3));
    deck.push_back(TableAction(3));  // 攻撃サポート
    deck.push_back(TableAction(4));  // 防御サポート
    auto& battle = StartWith(std::move(deck));
    Select({"剣", "槍"});
    EXPECT_EQ(battle.attackText->text, "14");
    Tap("攻撃サポート");
    EXPECT_EQ(battle.attackText->text, "20");  // 10.5 truncated per card
    Tap("防御サポート");
    EXPECT_EQ(battle.guardText->text, "16");
    // A second tap takes the support card out again, and the total must return to exactly 14, with
    // no leftover from the multiplied value.
    Tap("攻撃サポート");
    EXPECT_EQ(battle.attackText->text, "14");
    EXPECT_FLOAT_EQ(battle.attackSupportRatio, 1.0f);
    TapButton("AllRemove");
    EXPECT_EQ(battle.guardText->text, "0");
    EXPECT_FLOAT_EQ(battle.guardSupportRatio, 1.0f);
}

// A hand never overlaps its cards: past six they come a page at a time, five to a page.
TEST_F(HandCardTest, TheHandShowsWholeCardsAPageAtATime) {
    // Up to six cards fit on one page, and PerPage then equals the hand size. Beyond that pages
    // are counted in fives, rounded up: 7 cards need 2 pages and 14 need 3.
    struct Case {
        int cards;
        int pages;
        int perPage;
    } cases[] = {{3, 1, 3}, {6, 1, 6}, {7, 2, 5}, {14, 3, 5}, {20, 4, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        std::vector<std::unique_ptr<content::BattleCard>> deck;
        // The number in the name keeps the cards apart for lookups by name.
        for (int i = 0; i < c.cards; ++i) deck.push_back(Card("札" + std::to_string(i), 1));
        auto& battle = StartWith(std::move(deck));
        test.Frames(1);
        auto& row = *battle.handArea->GetComponent<platform::PagedRow>();
        // HandCards counts the cards of all pages, not just the page in view.
        EXPECT_EQ(battle.HandCards().size(), static_cast<std::size_t>(c.cards));
        EXPECT_EQ(row.PageCount(), c.pages);
        EXPECT_EQ(row.PerPage(), c.perPage);
        EXPECT_EQ(row.nextButton->node().activeSelf(), c.pages > 1);
    }
}

// However many cards a deck holds, every one can be reached by a finger where it is drawn,
// named and with its cool time in sight, and a chosen card hides none of its neighbours.
TEST_F(HandCardTest, EveryCardOfACrowdedHandCanBeHitWhereItIsDrawn) {
    for (int count : {6, 14, 20}) {
        SCOPED_TRACE(count);
        std::vector<std::unique_ptr<content::BattleCard>> deck;
        // Cool times run through 0, 1 and 2. They start to count only once a card has been used,
        // so each card can still be chosen here.
        for (int i = 0; i < count; ++i) deck.push_back(Card("サポート札" + std::to_string(i), 1, 0, 0, "無", i % 3));
        auto& battle = StartWith(std::move(deck));
        test.Frames(1);
        auto& row = *battle.handArea->GetComponent<platform::PagedRow>();
        testing_support::ExpectEveryItemCanBeHitWhereDrawn(*test.engine, runner, row);

        const auto cards = battle.HandCards();
        BattleCardObj& chosen = *cards[static_cast<std::size_t>(count / 2)];
        // The card has to be on the visible page before a reachable point on it can be found.
        testing_support::TurnToPageOf(runner, row, chosen.node());
        const auto at = runner.ReachablePoint(chosen.node());
        ASSERT_TRUE(at);
        runner.TapAt(*at);
        ASSERT_EQ(chosen.selectCard, 1);
        for (BattleCardObj* card : cards) {
            // Cards on other pages are inactive and cannot be hit, so only the current page is
            // probed.
            if (!card->node().ActiveInHierarchy()) continue;
            const platform::Vec2 centre = card->node().WorldPosition();
            // Half the width as drawn, with the scale of the parents included. The probes lie 2
            // units inside the left and right edges, where an overlapping neighbour would take the
            // hit first.
            const float half = card->node().size.x * card->node().WorldScale() / 2;
            for (float x : {centre.x - half + 2, centre.x + half - 2})
                EXPECT_EQ(testing_support::ItemHitAt(*test.engine, row, {x, centre.y}), &card->node())
                    << card->battleCard->cardName;
            EXPECT_TRUE(card->ctValue->node().ActiveInHierarchy());
            EXPECT_EQ(card->cardNameText->text, card->battleCard->cardName);
        }
        // Turned away from its page, the chosen card lights the button that leads back to it.
        if (row.PageCount() > 1) {
            // On the last page the only way off is back, otherwise forward; the button for the
            // return is then the opposite one.
            const bool last = row.Page() == row.PageCount() - 1;
            platform::Button& away = last ? *row.previousButton : *row.nextButton;
            runner.Tap(away.node());
            test.Frames(1);
            platform::Button& back = last ? *row.nextButton : *row.previousButton;
            EXPECT_EQ(back.node().GetComponent<platform::Image>()->color, platform::PagedRow::kLitColour);
            // The other button must stay unlit, or the light would not tell the player which way
            // to turn.
            EXPECT_NE(away.node().GetComponent<platform::Image>()->color, platform::PagedRow::kLitColour);
        }
    }
}

TEST_F(HandCardTest, CardShowsUsesLeftBadgeAndFrame) {
    // Three uses allowed and one spent leaves the 2 that the card must show.
    auto limited = Card("爆弾", 1, 0, 0, "火", 0, 3);
    limited->useCount = 1;
    auto overused = Card("古い爆弾", 1, 0, 0, "水", 0, 1);
    // More uses than the limit allows would leave 1 - 2 = -1, and the card must hide the count
    // instead of showing that.
    overused->useCount = 2;
    auto plain = Card("拳", 1, 0, 0, "無");
    auto monster = content::ObjectExtension::DeepClone(content::MonsterCardDatabase::instance->cards.at(1));
    // One added option is enough for this test to expect the second frame, while ten options on
    // the next card call for the third.
    monster->optionList.push_back(1);
    auto full = content::ObjectExtension::DeepClone(content::MonsterCardDatabase::instance->cards.at(2));
    full->cardName = "満タン";
    full->optionList.assign(10, 1);
    // The name comes from the table and is needed after the card has been moved into the deck.
    const std::string monsterName = monster->cardName;
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(std::move(limited));
    deck.push_back(std::move(overused));
    deck.push_back(std::move(plain));
    deck.push_back(std::move(monster));
    deck.push_back(std::move(full));
    StartWith(std::move(deck));
    struct Case {
        std::string name;
        // Shown only for a card with a use limit and uses left; a limit of -1, as on the plain
        // card, means none is displayed.
        bool usesShown;
        std::string uses;
        // The badge is hidden for the element 無 and shown for the others used here.
        bool badgeShown;
        std::string frame;
    } cases[] = {{"爆弾", true, "2", true, "CardFrame/1"},
                 {"古い爆弾", false, "", true, "CardFrame/1"},
                 {"拳", false, "", false, "CardFrame/1"},
                 {monsterName, false, "", true, "CardFrame/2"},
                 {"満タン", false, "", true, "CardFrame/3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleCardObj& card = HandCard(c.name);
        EXPECT_EQ(card.useCountText->node().activeSelf(), c.usesShown);
        if (c.usesShown) {
            EXPECT_EQ(card.useCountText->text, c.uses);
        }
        EXPECT_EQ(card.elementBadge->node().activeSelf(), c.badgeShown);
        EXPECT_EQ(card.cardFrame->sprite, c.frame);
    }
}

TEST_F(HandCardTest, FieldOnlyCardsStayOutOfTheHand) {
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(Card("剣", 1));
    auto fieldOnly = Card("地図", 0);
    // The type name is what keeps the card out of the hand; its attack of 0 is not the reason, as
    // other tests play cards with 0.
    fieldOnly->typeName = "フィールド専用";
    deck.push_back(std::move(fieldOnly));
    auto& battle = StartWith(std::move(deck));
    ASSERT_EQ(battle.HandCards().size(), 1u);
    // The card is still part of the battle's own deck, so it is not lost for the run.
    EXPECT_EQ(battle.battleDeck.size(), 2u);
}

}  // namespace
}  // namespace battle::test

/*
 * Checks the small helpers that turn card data into something to show: stars for a rank, a colour
 * for an element number, a face for a card number and the sentence that describes a card's effect.
 * The first three are tables of input and expected output, with values just outside the normal
 * range to fix the fallback. The effect text is built from a card whose fields are filled in by
 * hand, so no table has to be loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/CardFace.h"
#include "content/CardRankChecker.h"
#include "content/FieldItemCard.h"
#include "content/ElementColor.h"
#include "content/NumberChange.h"

namespace content {
namespace {

class CardRankStarTest : public testing::TestWithParam<std::pair<int, std::string>> {};

// The stars are both returned and left in the checker's star member, and the two must agree.
TEST_P(CardRankStarTest, ReturnsAndKeepsTheStars) {
    CardRankChecker checker;
    EXPECT_EQ(checker.CardRankStar(GetParam().first), GetParam().second);
    EXPECT_EQ(checker.star, GetParam().second);
}

// Ranks 1 to 5 give that many stars. 0, 6 and -1 lie just outside and give the word for "none",
// not an empty text.
INSTANTIATE_TEST_SUITE_P(Cases, CardRankStarTest,
                         testing::Values(std::pair{1, "★"}, std::pair{2, "★★"}, std::pair{3, "★★★"},
                                         std::pair{4, "★★★★"}, std::pair{5, "★★★★★"}, std::pair{0, "なし"},
                                         std::pair{6, "なし"}, std::pair{-1, "なし"}));

TEST(CardRankCheckerTest, StarStartsEmptyAndFollowsTheLastCall) {
    CardRankChecker checker;
    EXPECT_EQ(checker.star, "");
    checker.CardRankStar(5);
    checker.CardRankStar(2);
    // Five stars and then two must leave two: a call replaces the kept text and does not add to
    // it.
    EXPECT_EQ(checker.star, "★★");
}

class SetElementColorTest : public testing::TestWithParam<std::pair<int, platform::Color>> {};

TEST_P(SetElementColorTest, GivesTheElementsColour) {
    EXPECT_EQ(ElementColor().SetElementColor(GetParam().first), GetParam().second);
}

// 5 and -1 share one colour, so a negative number still gets a colour and not an error.
INSTANTIATE_TEST_SUITE_P(Cases, SetElementColorTest,
                         testing::Values(std::pair{0, platform::Color{0.5f, 0.5f, 0.5f, 1}},
                                         std::pair{1, platform::Color{0.7f, 0.3f, 0.3f, 1}},
                                         std::pair{2, platform::Color{0.5f, 0.5f, 0.7f, 1}},
                                         std::pair{3, platform::Color{0.6f, 0.8f, 0.6f, 1}},
                                         std::pair{4, platform::Color{0.7f, 0.7f, 0.5f, 1}},
                                         std::pair{5, platform::Color{0.8f, 0.8f, 0.5f, 1}},
                                         std::pair{-1, platform::Color{0.8f, 0.8f, 0.5f, 1}}));

class NumberChangeTest : public testing::TestWithParam<std::pair<int, std::string>> {};

TEST_P(NumberChangeTest, ShowsCourtFacesForElevenToFourteen) {
    EXPECT_EQ(NumberChange().Change(GetParam().first), GetParam().second);
}

// 10 and 15 are the neighbours of the four faces and stay digits. The ace is 14, above the king,
// and -11 keeps its sign and does not become a J.
INSTANTIATE_TEST_SUITE_P(Cases, NumberChangeTest,
                         testing::Values(std::pair{10, "10"}, std::pair{11, "J"}, std::pair{12, "Q"},
                                         std::pair{13, "K"}, std::pair{14, "A"}, std::pair{15, "15"},
                                         std::pair{0, "0"}, std::pair{-11, "-11"}));

// The detail panel's line comes from the card's kind and numbers alone; only numbers a card has
// are said, and the capture card and axes tell their own rule.
TEST(CardEffectTextTest, SaysWhatEachKindOfCardDoes) {
    struct Case {
        CardKind type;
        const char* name;
        const char* element;
        int attack, guard, heal, coolTime, uses;
        const char* text;
    };
    // A number of 0 leaves its part out: the axe with 30, 5 and 0 speaks of damage and guard but
    // not of healing or rest. The capture card has none of the three and gets its own sentence.
    // The field item has a coolTime of 2, yet its text mentions no rest, so the kind of card
    // matters as well as the numbers.
    const Case cases[] = {
        {CardKind::Action, "パンチ", "", 20, 0, 0, 1, 0, "敵に20のダメージ。使った後は1ターン休む。"},
        {CardKind::Action, "キャプチャー", "", 0, 0, 0, 3, 0, "使って勝つと、その敵をイマージュとして捕獲する。使った後は3ターン休む。"},
        {CardKind::Axe, "木こりの斧", "", 30, 5, 0, 0, 0, "敵に30のダメージ、5のダメージを防ぐ。レベルが上がると強くなる。"},
        {CardKind::Monster, "スラリン", "水", 12, 0, 8, 2, 0, "水属性。敵に12のダメージ、HPを8回復。使った後は2ターン休む。"},
        {CardKind::BattleItem, "薬草", "", 0, 0, 50, 0, 3, "HPを50回復。3回使える。"},
        {CardKind::FieldItem, "パン", "", 0, 0, 40, 2, 1, "フィールドで使う。HPを40回復。1回使える。"},
    };
    for (const auto& c : cases) {
        FieldItemCard card;  // any kind of card: the text reads only what every card has
        card.cardType = c.type;
        card.cardName = c.name;
        // An element text that does not parse falls back to None. The cases with an empty element
        // expect a line without an element part.
        card.elementType = ParseElement(c.element).value_or(Element::None);
        card.attack = c.attack;
        card.guard = c.guard;
        card.heal = c.heal;
        card.coolTime = c.coolTime;
        card.maxUseCount = c.uses;
        EXPECT_EQ(CardEffectText(card), c.text) << c.name;
    }
}

}  // namespace
}  // namespace content

/*
 * Checks how the card kinds arrive at attack, guard and heal, how they are copied, and which
 * crystal lists a table row may hold. The fixture fills a small crystal table, and its MakeCard
 * builds a card of a chosen class from one row. Action, monster and field item cards sum their
 * crystals, axes multiply their base attack by a level, and battle items start from crystals but
 * switch to base numbers once LoadCardLevel runs. Changing a card's lists or counters does not
 * update its numbers, so tests call LoadOptionData or LoadCardLevel afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ActionCard.h"
#include "content/AxeCard.h"
#include "content/BattleItemCard.h"
#include "content/FieldError.h"
#include "content/FieldItemCard.h"
#include "content/MonsterCard.h"
#include "content/ObjectExtension.h"
#include "content/OptionDatabase.h"
#include "content/RunLevelSource.h"

namespace content {
namespace {

// Crystal n has attack n, guard 10 n and heal 100 n, so every sum shows which crystals went in.
class CardModelTest : public testing::Test {
protected:
    void SetUp() override {
        // Ids run from 0 to 12, which makes 13 the first id without a row; the tests of bad rows
        // depend on that.
        for (int id = 0; id < 13; ++id)
            crystals.options.emplace_back(id, "結晶", id, 10 * id, 100 * id, 9, "", Element::None, 0, 1);
        // Comes after the rows are added. Cards are never handed this table, so they have to reach
        // it through shared state.
        crystals.Awake();
    }
    // The level source is global and some tests replace or empty it. Putting back level 1 keeps
    // one test from changing the next.
    void TearDown() override { RunLevelSource = [] { return 1; }; }

    // The base numbers default to 99 so that one slipping into a crystal sum would show. The kind
    // is Monster whatever the class, and the 4 and 5 in the row become coolTime and maxUseCount.
    template <class Card>
    static Card MakeCard(const std::string& baseOptions, int id = 0, int attack = 99, int guard = 99,
                         int heal = 99, int cardLevel = 1) {
        // The namespace must be spelled out, since the plain name would find this member function
        // instead.
        return content::MakeCard<Card>(
            {id, CardKind::Monster, "種類", "カード", cardLevel, 1, Element::None, 0, attack, guard, heal, 4, 5, "説明", baseOptions});
    }

    OptionDatabase crystals;
};

// The defaulted comparison lets one EXPECT_EQ check attack, guard and heal together, in that
// order.
struct Numbers {
    int attack, guard, heal;
    friend bool operator==(const Numbers&, const Numbers&) = default;
};
Numbers NumbersOf(const BattleCard& card) { return {card.attack, card.guard, card.heal}; }

TEST_F(CardModelTest, CrystalKindsTakeExactlyTheirCrystalsNumbers) {
    // 3 + 7, 30 + 70 and 300 + 700; the base value of 99 takes no part.
    const Numbers sumOf3And7{10, 100, 1000};
    EXPECT_EQ(NumbersOf(MakeCard<ActionCard>("3:7")), sumOf3And7);
    EXPECT_EQ(NumbersOf(MakeCard<MonsterCard>("3:7")), sumOf3And7);
    EXPECT_EQ(NumbersOf(MakeCard<FieldItemCard>("3:7")), sumOf3And7);
    EXPECT_EQ(NumbersOf(MakeCard<BattleItemCard>("3:7")), sumOf3And7);
}

// The base numbers are kept beside the computed ones, and use and rest counters start at zero.
// Crystals from the row go into optionList only, while addOptionID stays empty until one is
// attached.
TEST_F(CardModelTest, FullConstructorKeepsTheTableValues) {
    auto card = MakeCard<ActionCard>("3:7", 4, 11, 12, 13, 2);
    EXPECT_EQ(card.id, 4);
    EXPECT_EQ(card.cardType, CardKind::Monster);  // the row's kind, whatever the class
    EXPECT_EQ(card.cardLevel, 2);
    EXPECT_EQ(card.baseAttack, 11);
    EXPECT_EQ(card.baseGuard, 12);
    EXPECT_EQ(card.baseHeal, 13);
    EXPECT_EQ(card.coolTime, 4);
    EXPECT_EQ(card.maxUseCount, 5);
    EXPECT_EQ(card.useCount, 0);
    EXPECT_EQ(card.turn, 0);
    EXPECT_EQ(card.optionList, (std::vector<int>{3, 7}));
    EXPECT_TRUE(card.addOptionID.empty());
}

TEST_F(CardModelTest, AttachedCrystalCountsAfterLoadOptionData) {
    auto card = MakeCard<MonsterCard>("3:7");
    // An attached crystal is entered in both lists but must count once: 3 + 7 + 5 = 15. Summing
    // both lists would give 20.
    card.optionList.push_back(5);
    card.addOptionID.push_back(5);
    card.LoadOptionData();
    EXPECT_EQ(NumbersOf(card), (Numbers{15, 150, 1500}));
}

// Duplicates are neither merged nor dropped: 0 + 12 + 12 = 24. Crystal 0 adds nothing but keeps
// its place in the list.
TEST_F(CardModelTest, RepeatedCrystalCountsEachTime) {
    auto card = MakeCard<ActionCard>("0:12:12");
    EXPECT_EQ(card.optionList, (std::vector<int>{0, 12, 12}));
    EXPECT_EQ(NumbersOf(card), (Numbers{24, 240, 2400}));
}

TEST_F(CardModelTest, LoadCardLevelRecomputesFromCrystalsForCrystalKinds) {
    auto card = MakeCard<FieldItemCard>("2");
    // Wiped first, so the right numbers below can only come from a new calculation. Passing level
    // 50 must then change nothing.
    card.attack = card.guard = card.heal = 0;
    card.LoadCardLevel();
    EXPECT_EQ(NumbersOf(card), (Numbers{2, 20, 200}));
    card.LoadCardLevel(50);
    EXPECT_EQ(NumbersOf(card), (Numbers{2, 20, 200}));
}

// Counting crystal 12 would give 12, 120 and 1200, yet the axe stays at zero until LoadCardLevel
// runs. Its coolTime is still the row's 4 at this point.
TEST_F(CardModelTest, FreshAxeHasNoNumbersAndIgnoresItsCrystals) {
    auto axe = MakeCard<AxeCard>("12", 2, 3, 4, 5);
    EXPECT_EQ(NumbersOf(axe), (Numbers{0, 0, 0}));
    EXPECT_EQ(axe.coolTime, 4);
    axe.LoadOptionData();
    EXPECT_EQ(NumbersOf(axe), (Numbers{0, 0, 0}));
}

// The first four fields are the input, the last two the expected result.
struct AxeCase {
    int id, baseAttack, level, useCount;
    int attack, coolTime;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as raw bytes.
void PrintTo(const AxeCase& c, std::ostream* out) {
    *out << "id " << c.id << " base " << c.baseAttack << " level " << c.level << " uses " << c.useCount;
}

class AxeRuleTest : public CardModelTest, public testing::WithParamInterface<AxeCase> {};

// The cases fit attack = baseAttack * level and coolTime = id + useCount / 3 in whole numbers. Id
// 2 with base 3 at level 7 after 7 uses gives attack 21 and rest 2 + 2 = 4. Base guard and heal
// are ignored.
TEST_P(AxeRuleTest, AttackFollowsLevelAndRestFollowsUses) {
    const AxeCase& c = GetParam();
    auto axe = MakeCard<AxeCard>("0", c.id, c.baseAttack, 5, 6);
    // Must be set before LoadCardLevel, which works out the rest from it.
    axe.useCount = c.useCount;
    axe.LoadCardLevel(c.level);
    EXPECT_EQ(axe.attack, c.attack);
    EXPECT_EQ(axe.coolTime, c.coolTime);
    EXPECT_EQ(axe.guard, 0);
    EXPECT_EQ(axe.heal, 0);

    auto fromRun = MakeCard<AxeCard>("0", c.id, c.baseAttack, 5, 6);
    fromRun.useCount = c.useCount;
    // The level is copied into the lambda, which stays in the global until TearDown. The second
    // axe must get the same result without being told the level.
    RunLevelSource = [level = c.level] { return level; };
    fromRun.LoadCardLevel();
    EXPECT_EQ(fromRun.attack, c.attack);
    EXPECT_EQ(fromRun.coolTime, c.coolTime);
}

INSTANTIATE_TEST_SUITE_P(Cases, AxeRuleTest,
                         testing::Values(AxeCase{2, 3, 7, 0, 21, 2}, AxeCase{2, 3, 7, 1, 21, 2},
                                         AxeCase{2, 3, 7, 2, 21, 2}, AxeCase{2, 3, 7, 3, 21, 3},
                                         AxeCase{2, 3, 7, 7, 21, 4}, AxeCase{0, 5, 1, 0, 5, 0},
                                         AxeCase{1, -4, 3, 0, -12, 1}, AxeCase{1, 4, 0, 0, 0, 1}));

TEST_F(CardModelTest, AxeUsesLevelOneUntilTheRunSetsItsLevel) {
    auto axe = MakeCard<AxeCard>("0", 1, 6);
    // An empty source must count as level 1 rather than be called, so the attack is 6 * 1.
    RunLevelSource = nullptr;
    axe.LoadCardLevel();
    EXPECT_EQ(axe.attack, 6);
}

struct ItemCase {
    int cardLevel, baseAttack, baseGuard, baseHeal;
    Numbers expected;
};

void PrintTo(const ItemCase& c, std::ostream* out) {
    *out << "level " << c.cardLevel << " base " << c.baseAttack << "/" << c.baseGuard << "/" << c.baseHeal;
}

class ItemLevelRuleTest : public CardModelTest, public testing::WithParamInterface<ItemCase> {};

// The cases fit a gain per level above the first of a quarter of the base for attack and a tenth
// for guard and heal. Base 10 at level 3 gives 10 + 5 = 15 and 10 + 2 = 12. Crystal 1 no longer
// counts once LoadCardLevel has run.
TEST_P(ItemLevelRuleTest, NumbersGrowWithTheItemsLevel) {
    const ItemCase& c = GetParam();
    auto item = MakeCard<BattleItemCard>("1", 0, c.baseAttack, c.baseGuard, c.baseHeal, c.cardLevel);
    item.LoadCardLevel();
    EXPECT_EQ(NumbersOf(item), c.expected);
    item.LoadCardLevel(40);
    EXPECT_EQ(NumbersOf(item), c.expected) << "the player's level does not move an item";
}

// Fractions are cut towards zero: 7 at level 11 makes 24.5 and becomes 24, and -10 at level 2
// makes -12.5 and becomes -12.
INSTANTIATE_TEST_SUITE_P(Cases, ItemLevelRuleTest,
                         testing::Values(ItemCase{1, 10, 10, 10, {10, 10, 10}}, ItemCase{3, 10, 10, 10, {15, 12, 12}},
                                         ItemCase{2, 3, 0, 0, {3, 0, 0}}, ItemCase{11, 7, 7, 7, {24, 14, 14}},
                                         ItemCase{2, -10, -10, -10, {-12, -11, -11}}));

TEST_F(CardModelTest, DeepCloneKeepsKindAndEveryField) {
    AxeCard axe = MakeCard<AxeCard>("3:7", 2, 3);
    axe.useCount = 4;
    axe.turn = 2;
    axe.deckInFlag = 1;
    // Differs from the level 7 used below, so a copy that worked out its attack again from this
    // field would show 27 instead of 21.
    axe.cardLevel = 9;
    axe.optionList.push_back(5);
    axe.addOptionID.push_back(5);
    // Runs after useCount is set, giving attack 3 * 7 = 21 and rest 2 + 4 / 3 = 3. The copy must
    // carry these results over.
    axe.LoadCardLevel(7);

    std::unique_ptr<BattleCard> copy = ObjectExtension::DeepClone(axe);
    ASSERT_NE(dynamic_cast<AxeCard*>(copy.get()), nullptr);
    EXPECT_EQ(copy->cardName, axe.cardName);
    EXPECT_EQ(copy->id, axe.id);
    EXPECT_EQ(copy->cardLevel, 9);
    EXPECT_EQ(copy->attack, 21);
    EXPECT_EQ(copy->coolTime, axe.coolTime);
    EXPECT_EQ(copy->useCount, 4);
    EXPECT_EQ(copy->turn, 2);
    EXPECT_EQ(copy->deckInFlag, 1);
    EXPECT_EQ(copy->optionList, (std::vector<int>{3, 7, 5}));
    EXPECT_EQ(copy->addOptionID, (std::vector<int>{5}));
    EXPECT_EQ(copy->cardInfo, axe.cardInfo);
}

TEST_F(CardModelTest, DeepCloneDispatchesOnTheDynamicKind) {
    std::vector<std::unique_ptr<BattleCard>> cards;
    cards.push_back(std::make_unique<ActionCard>(MakeCard<ActionCard>("1")));
    cards.push_back(std::make_unique<AxeCard>(MakeCard<AxeCard>("1")));
    cards.push_back(std::make_unique<MonsterCard>(MakeCard<MonsterCard>("1")));
    cards.push_back(std::make_unique<BattleItemCard>(MakeCard<BattleItemCard>("1")));
    cards.push_back(std::make_unique<FieldItemCard>(MakeCard<FieldItemCard>("1")));
    for (const auto& card : cards) {
        auto copy = ObjectExtension::DeepClone(*card);
        // typeid on a reference to a polymorphic base gives the real class, so a copy cut down to
        // BattleCard would fail.
        const BattleCard& copied = *copy;
        const BattleCard& original = *card;
        EXPECT_EQ(typeid(copied), typeid(original));
    }
}

// The copy must own its lists. If they were shared, the table card would also show crystal 5, and
// later copies would inherit it.
TEST_F(CardModelTest, ChangingACopyLeavesTheTableCardAlone) {
    const ActionCard tableCard = MakeCard<ActionCard>("3:7");
    auto copy = ObjectExtension::DeepClone(tableCard);
    copy->optionList.push_back(5);
    copy->addOptionID.push_back(5);
    copy->LoadOptionData();
    copy->useCount = 3;
    EXPECT_EQ(tableCard.optionList, (std::vector<int>{3, 7}));
    EXPECT_TRUE(tableCard.addOptionID.empty());
    EXPECT_EQ(tableCard.attack, 10);
    EXPECT_EQ(tableCard.useCount, 0);
}

// A card built without a row simply has no crystals, whereas a row with an empty crystal list is
// refused.
TEST_F(CardModelTest, EmptyConstructorHasNothing) {
    const BattleItemCard card;
    EXPECT_EQ(NumbersOf(card), (Numbers{0, 0, 0}));
    EXPECT_EQ(card.id, 0);
    EXPECT_TRUE(card.cardName.empty());
    EXPECT_TRUE(card.optionList.empty());
    EXPECT_TRUE(card.addOptionID.empty());
}

// The class is AxeCard but the row's kind is Monster, so the path follows cardType and not the
// class.
TEST_F(CardModelTest, PicturePathIsKindSlashId) {
    EXPECT_EQ(MakeCard<AxeCard>("0", 2).PicturePath(), "MonsterCard/2");
}

class BadBaseOptionsTest : public CardModelTest, public testing::WithParamInterface<std::string> {};

// The error must be a FieldError naming the crystal column; another exception type would escape
// the catch and fail the test.
TEST_P(BadBaseOptionsTest, MakeTheRowUnusable) {
    try {
        MakeCard<AxeCard>(GetParam());
        FAIL() << "accepted \"" << GetParam() << '"';
    } catch (const FieldError& error) {
        EXPECT_EQ(error.column(), BattleCard::kBaseOptionColumn);
    }
}

// Most of these break the form of numbers joined by single colons. "13" and "3:13" are well formed
// but name a crystal that has no row.
INSTANTIATE_TEST_SUITE_P(Cases, BadBaseOptionsTest,
                         testing::Values("", ":", "3:", ":3", "3::7", "3;7", "x", "13", "-1", "3:13"));

// The message must name 13, the missing crystal, and not 3, which comes first and exists.
TEST_F(CardModelTest, UnknownCrystalIsNamed) {
    try {
        MakeCard<ActionCard>("3:13");
        FAIL();
    } catch (const FieldError& error) {
        EXPECT_STREQ(error.what(), "crystal 13 has no row in the crystal table");
    }
}

// Spaces around a number and a leading plus are accepted, so such a row loads as crystals 3 and 7.
TEST_F(CardModelTest, BaseOptionPiecesMayCarrySpaceAndSign) {
    EXPECT_EQ(MakeCard<ActionCard>(" 3 :+7").optionList, (std::vector<int>{3, 7}));
}

}  // namespace
}  // namespace content

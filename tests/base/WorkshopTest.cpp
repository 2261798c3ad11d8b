/*
 * Tests the workshop where cards gain crystals and crystals are broken up into element fragments.
 * The price and yield rules are checked as plain functions first. The fixture tests then set up
 * stock, deck card and fragment counters, open the panel from the menu and tap through it,
 * comparing the labels with the player data behind them. Setup comes before opening; a test that
 * changes the card or stock under an open panel has to reload the panel itself.
 */
#include <gtest/gtest.h>

#include "base/BaseCampFixture.h"
#include "base/CampRules.h"
#include "base/UpGradeListPanel.h"
#include "content/MonsterCard.h"
#include "content/OptionDatabase.h"
#include "platform/Slider.h"

namespace base {
namespace {

// The price rows fit crystals already carried times (rank - 1), with rank 1 at a flat 1: 4 carried
// at rank 3 gives 4 * 2 = 8, and an empty card takes a rank 2 crystal for 0.
TEST(CampRules, UpgradePricesAndTheFragmentPaid) {
    const struct {
        int carried, rank, cost;
    } prices[] = {{0, 1, 1}, {9, 1, 1}, {0, 2, 0}, {3, 2, 3}, {4, 3, 8}, {9, 5, 36}};
    for (const auto& p : prices) EXPECT_EQ(rules::UpgradeCost(p.carried, p.rank), p.cost) << p.carried << " " << p.rank;

    // Holy and None have no counter of their own and are charged to fire.
    const struct {
        content::Element element;
        int counter;  // fire, water, earth, wind
    } paid[] = {{content::Element::Fire, 0},  {content::Element::Water, 1}, {content::Element::Earth, 2},
                {content::Element::Wind, 3},  {content::Element::Holy, 0},  {content::Element::None, 0}};
    for (const auto& p : paid)
        EXPECT_EQ(rules::PaidFragment(p.element), p.counter) << content::ElementText(p.element);
}

// Element numbers and yield slots differ in order: number 3 pays into the wind slot, which is
// last, and number 4 into the earth slot before it. Numbers 0 and 5 pay the rank into all four
// slots.
TEST(CampRules, DisassemblyYieldsItsRankOfItsOwnElementOrOfEveryKind) {
    using Yield = std::array<int, 4>;  // fire, water, earth, wind
    const struct {
        int element, rank;
        Yield yield;
    } cases[] = {{1, 3, {3, 0, 0, 0}}, {2, 1, {0, 1, 0, 0}}, {3, 2, {0, 0, 0, 2}},
                 {4, 4, {0, 0, 4, 0}}, {0, 2, {2, 2, 2, 2}}, {5, 2, {2, 2, 2, 2}}};
    for (const auto& c : cases) EXPECT_EQ(rules::DisassemblyYield(c.element, c.rank), c.yield) << c.element;
}

// The first crystal of each rank in the table, and a stock holding only those asked for.
int CrystalOfRank(int rank, int element = -1) {
    // A negative element accepts any. If nothing matches, the test is marked failed but runs on
    // with id 0.
    for (const auto& crystal : content::OptionDatabase::instance->options)
        if (crystal.rank == rank && (element < 0 || crystal.elementNum == element)) return crystal.id;
    ADD_FAILURE() << "no crystal of rank " << rank;
    return 0;
}

class WorkshopTest : public ::testing::Test, protected test::BaseCampFixture {
protected:
    // Replaces the whole stock instead of adding to it, so a second call drops what the first one
    // put in. Ids index the counts directly and must be below the table's size.
    void Stock(std::initializer_list<std::pair<int, int>> counts) {
        gameData().profile.optionCount.assign(content::OptionDatabase::instance->options.size(), 0);
        for (auto [id, count] : counts) gameData().profile.optionCount[static_cast<std::size_t>(id)] = count;
    }
    // The returned reference is the card in the deck, so tests can alter it later or read what an
    // upgrade did to it. Rank 3 caps the crystals the panel offers, and the filler crystals are
    // rank 1.
    content::BattleCard& WindCard(int crystals) {
        auto& card = InDeck(Monster(1));
        card.elementType = content::Element::Wind;
        card.cardRank = 3;
        card.optionList.resize(static_cast<std::size_t>(crystals), CrystalOfRank(1));
        return card;
    }
    void Open() {
        Load("Menu");
        Tap("ShowUpGradeListPanel");
    }
};

TEST_F(WorkshopTest, AnUpgradeSpendsTheCardsFragmentsAndOneCrystal) {
    const int rank2 = CrystalOfRank(2);
    Stock({{rank2, 1}});
    auto& card = WindCard(4);
    InRepository(Monster(2));  // repository cards are not offered for upgrade
    // Exactly the price of a rank 2 crystal on four carried, 4 * 1. The large fire counter would
    // show a charge made to the wrong element.
    playerData().windElement = 4;
    playerData().fireElement = 100;
    Open();
    EXPECT_EQ(runner.FindNode("upGradeCardList/tile1"), nullptr);
    EXPECT_EQ(TextOf("upGradeCardList/tile0/countText"), "4 / 10");

    Tap("upGradeCardList/tile0");
    Tap("optionsList/option0");
    EXPECT_EQ(TextOf("needNumText"), "4");
    ASSERT_TRUE(Interactable("UpGrade"));
    Tap("UpGrade");
    EXPECT_EQ(playerData().windElement, 0);
    EXPECT_EQ(playerData().fireElement, 100);
    EXPECT_EQ(card.optionList.back(), rank2);
    // Lists just the crystal the upgrade added, not the four the card was set up with.
    EXPECT_EQ(card.addOptionID, std::vector<int>{rank2});
    EXPECT_EQ(gameData().profile.optionCount[static_cast<std::size_t>(rank2)], 0);
    EXPECT_EQ(TextOf("upGradeCardList/tile0/countText"), "5 / 10");
    EXPECT_EQ(runner.FindNode("optionsList/option0"), nullptr) << "the last crystal of its kind is gone";
    EXPECT_TRUE(Node("selectOptionArea/noAlert").activeSelf());
}

// An upgrade rebuilds the list's tiles; the open panel must follow the card to its new tile.
TEST_F(WorkshopTest, TwoUpgradesInARowOnTheOpenPanel) {
    const int rank2 = CrystalOfRank(2);
    Stock({{rank2, 2}});
    WindCard(4);
    playerData().windElement = 100;
    Open();
    Tap("upGradeCardList/tile0");
    // The tile is tapped once, before the loop, so the second round relies on the panel's own
    // selection. The prices are 4 and then 5, well within the 100 wind.
    for (const char* count : {"5 / 10", "6 / 10"}) {
        Tap("optionsList/option0");
        ASSERT_TRUE(Interactable("UpGrade"));
        Tap("UpGrade");
        EXPECT_EQ(TextOf("upGradeCardList/tile0/countText"), count);
    }
    EXPECT_EQ(Node("upGradePanel").GetComponent<UpGradePanel>()->selectObj,
              Node("upGradeCardList/tile0").GetComponent<UpGradeCardObj>());
}

TEST_F(WorkshopTest, TooFewFragmentsAFullCardOrATooHighRankAreRefused) {
    const int rank1 = CrystalOfRank(1), rank2 = CrystalOfRank(2), rank4 = CrystalOfRank(4);
    Stock({{rank2, 5}, {rank4, 5}});
    auto& card = WindCard(3);
    playerData().windElement = 2;
    Open();
    auto& panel = *Node("upGradePanel").GetComponent<UpGradePanel>();
    Tap("upGradeCardList/tile0");
    EXPECT_EQ(runner.FindNode("optionsList/option1"), nullptr) << "rank 4 is above the card's rank 3";
    Tap("optionsList/option0");  // rank 2 on three crystals: 3 wind
    EXPECT_EQ(TextOf("needNumText"), "3");
    EXPECT_FALSE(Interactable("UpGrade"));
    EXPECT_FALSE(panel.UpGrade()) << "calling the operation directly is refused too";
    EXPECT_EQ(playerData().windElement, 2);
    EXPECT_EQ(card.optionList.size(), 3u);

    // Nine crystals: one more is allowed, then the card is full.
    Stock({{rank1, 5}});
    // The card and stock were changed behind the open panel, so LoadCardData has to run before
    // option0 stands for the rank 1 crystal.
    card.optionList.resize(9, rank1);
    panel.LoadCardData();
    Tap("optionsList/option0");
    ASSERT_TRUE(Interactable("UpGrade"));
    Tap("UpGrade");
    EXPECT_EQ(card.optionList.size(), 10u);
    EXPECT_TRUE(Node("selectOptionArea/maxAlert").activeSelf());
    auto* slider = Node("upGradeCardList/tile0/cardCountSlider").GetComponent<platform::Slider>();
    EXPECT_FLOAT_EQ(slider->fill.r, 0.7f);
    // A rank 1 crystal costs 1, so one wind and four crystals are still left here; the refusal
    // comes from the limit of ten alone.
    Tap("optionsList/option0");
    EXPECT_FALSE(Interactable("UpGrade"));
    EXPECT_FALSE(panel.UpGrade());
    EXPECT_EQ(card.optionList.size(), 10u);
}

TEST_F(WorkshopTest, BreakingACrystalPaysItsYieldAndTheLastOneRemovesTheRow) {
    const int fire3 = CrystalOfRank(3, 1);
    const int none1 = CrystalOfRank(1, 0);
    Stock({{none1, 1}, {fire3, 2}});
    Open();
    Tap("ModeSelect1");
    EXPECT_EQ(TextOf("modeTitle"), "マナ結晶を分解");
    // Rows follow crystal ids, and the table decides which of the two ids is lower, so the row
    // paths are worked out here.
    const bool noneFirst = none1 < fire3;
    const std::string fireRow = noneFirst ? "optionArea/option1" : "optionArea/option0";
    EXPECT_EQ(TextOf(fireRow + "/crystal/optionCount"), "x2");
    EXPECT_EQ(runner.FindNode(fireRow + "/materials/material1"), nullptr) << "only the fire badge";
    EXPECT_EQ(TextOf(fireRow + "/materials/material0/materialsText"), "3");

    Tap(fireRow + "/Disassemble");
    EXPECT_EQ(playerData().fireElement, 3);
    EXPECT_EQ(playerData().waterElement, 0);
    EXPECT_EQ(TextOf("upGradeListPanel/frame/materials/materialNumText0"), "3");

    // One fire crystal remains, so its row stays and the other row keeps its index. Breaking the
    // elementless rank 1 crystal adds 1 to each counter, taking fire from 3 to 4.
    Tap(noneFirst ? "optionArea/option0/Disassemble" : "optionArea/option1/Disassemble");
    EXPECT_EQ(playerData().fireElement, 4);
    EXPECT_EQ(playerData().windElement, 1);
    EXPECT_EQ(gameData().profile.optionCount[static_cast<std::size_t>(none1)], 0);
    EXPECT_EQ(runner.FindNode("optionArea/option1"), nullptr) << "the broken-up kind has no row left";
    // With none of that crystal in stock, a direct call is refused as well.
    EXPECT_FALSE(Node("upGradeListPanel").GetComponent<UpGradeListPanel>()->Disassemble(none1));
}

}  // namespace
}  // namespace base

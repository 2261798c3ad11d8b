#include <gtest/gtest.h>

#include <string>

#include "field/FieldTables.h"

namespace field {
namespace {

TEST(FieldTablesTest, MarkerAndMoveAreaFollowThePlayersColumn) {
    const struct {
        int column;
        float markerX;
        bool known;
        MoveArea area;
    } cases[] = {
        {0, -231, true, {{228, 193}, {-165, -108}}}, {1, -115, true, {{340, 193}, {-109, -108}}},
        {2, 0, true, {{340, 193}, {0, -108}}},       {3, 115, true, {{340, 193}, {109, -108}}},
        {4, 231, true, {{228, 193}, {165, -108}}},   {-1, 0, false, {}},
        {5, 0, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(MarkerX(c.column), c.markerX);
        MoveArea area{{1, 2}, {3, 4}};
        EXPECT_EQ(MoveAreaFor(c.column, area), c.known);
        const MoveArea expected = c.known ? c.area : MoveArea{{1, 2}, {3, 4}};  // unchanged off the row
        EXPECT_EQ(area.size.x, expected.size.x);
        EXPECT_EQ(area.size.y, expected.size.y);
        EXPECT_EQ(area.position.x, expected.position.x);
        EXPECT_EQ(area.position.y, expected.position.y);
    }
}

TEST(FieldTablesTest, ReachIsTheOwnColumnAndItsNeighbours) {
    EXPECT_TRUE(Reachable(2, 1));
    EXPECT_TRUE(Reachable(2, 2));
    EXPECT_TRUE(Reachable(2, 3));
    EXPECT_FALSE(Reachable(2, 0));
    EXPECT_FALSE(Reachable(2, 4));
    EXPECT_FALSE(Reachable(0, 2));
}

TEST(FieldTablesTest, DarknessDeepensTheOverlays) {
    EXPECT_EQ(DarknessAlphas(false), (std::array<float, 4>{0.25f, 0.5f, 0.75f, 0.9f}));
    EXPECT_EQ(DarknessAlphas(true), (std::array<float, 4>{0.95f, 1, 1, 1}));
}

TEST(FieldTablesTest, RowsFormARing) {
    EXPECT_EQ(NextRow(0, 9), 1);
    EXPECT_EQ(NextRow(8, 9), 9);
    EXPECT_EQ(NextRow(9, 9), 0);
    EXPECT_EQ(NextRow(5, 5), 0);
}

TEST(FieldTablesTest, HiddenCardRateGrowsWithTheFloorUpToHalf) {
    const struct {
        const char* dungeon;
        int floor;
        float rate;
    } cases[] = {{"Sabaku", 1, 0.4f},  {"Sabaku", 2, 0.5f},  {"Yukiyama", 3, 0.45f}, {"Kaigan", 2, 0.04f},
                 {"Shinrin", 20, 0.5f}, {"First", 5, 0},     {"Sougen", 3, 0},       {"Hijiri", 2, 0},
                 {"Nowhere", 1, 0.05f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dungeon) + " " + std::to_string(c.floor));
        EXPECT_FLOAT_EQ(RandomRatioCheck(c.dungeon, c.floor), c.rate);
    }
}

TEST(FieldTablesTest, NamesLabelsAndRankLetters) {
    EXPECT_EQ(MapNameConvert("Sougen"), "世界樹内部 草原");
    EXPECT_EQ(MapNameConvert("Ryunosu"), "世界樹内部 竜の巣");
    EXPECT_EQ(MapNameConvert("First"), "？？？");
    EXPECT_EQ(MapNameConvert("Nowhere"), "？？？");

    EXPECT_EQ(FieldTypeLabel(3, 2), "向上心");
    EXPECT_EQ(FieldTypeLabel(3, 7), "バフ");
    EXPECT_EQ(FieldTypeLabel(4, 5), "暗闇罠");
    EXPECT_EQ(FieldTypeLabel(4, 6), "トラップ");
    EXPECT_EQ(FieldTypeLabel(10, 0), "ワープ");
    EXPECT_EQ(FieldTypeLabel(11, 0), "？？？");
    EXPECT_EQ(FieldTypeLabel(-1, 0), "？？？");

    const struct {
        int rank;
        const char* letter;
    } ranks[] = {{0, "S"}, {1, "D"}, {2, "D+"}, {5, "B"}, {8, "A+"}, {9, "S"}};
    for (const auto& r : ranks) EXPECT_EQ(RankLetter(r.rank), r.letter) << r.rank;
}

TEST(FieldTablesTest, WarpsAndDepartures) {
    EXPECT_EQ(WarpTarget(3), "Sougen");
    EXPECT_EQ(WarpTarget(9), "Douketsu");
    EXPECT_EQ(WarpTarget(15), "Hijiri");
    EXPECT_EQ(WarpTarget(16), "Sougen");

    const Departure& forest2 = DepartureFor(5);
    EXPECT_STREQ(forest2.label, "森林2Fへ出発する");
    EXPECT_STREQ(forest2.dungeonName, "Shinrin");
    EXPECT_EQ(forest2.floor, 2);
    EXPECT_EQ(forest2.column, 4);
    EXPECT_EQ(forest2.row, 22);
    EXPECT_STREQ(DepartureFor(16).dungeonName, "Hijiri");
    EXPECT_STREQ(DepartureFor(-1).dungeonName, "Hijiri");
    EXPECT_EQ(DungeonNodeName(14), "竜の巣");
}

}  // namespace
}  // namespace field

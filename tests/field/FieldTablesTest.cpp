#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "field/FieldTables.h"
#include "content/MapDataLoader.h"
#include "platform/FileStore.h"

namespace field {
namespace {

// The dungeons the game has floors for, by the names of their map files ("Sougen - 1.csv").
std::set<std::string> DungeonsWithMaps() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(RERAD_SOURCE_DIR "/resources/CSV/MapData")) {
        const std::string file = entry.path().filename().string();
        if (const auto dash = file.find(" - "); dash != std::string::npos) names.insert(file.substr(0, dash));
    }
    return names;
}

std::vector<content::MapDataLoader::Row> FloorRows(const std::string& dungeon, int floor) {
    const auto text = platform::ReadWholeFile(std::string(RERAD_SOURCE_DIR "/resources/") +
                                              content::MapDataLoader::ResourcePath(dungeon, floor) + ".csv");
    if (!text) return {};
    return content::MapDataLoader::Parse(*text).rows;
}

// The marker stands on its column's card, and the highlight covers exactly the cards in reach.
TEST(FieldTablesTest, TheMoveAreaCoversTheCardsInReachAndNoOther) {
    for (int column = 0; column < kColumns; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(MarkerX(column), kColumnX[static_cast<std::size_t>(column)]);
        MoveArea area;
        ASSERT_TRUE(MoveAreaFor(column, area));
        const float left = area.position.x - area.size.x / 2;
        const float right = area.position.x + area.size.x / 2;
        for (int other = 0; other < kColumns; ++other) {
            const float x = kColumnX[static_cast<std::size_t>(other)];
            EXPECT_EQ(left < x && x < right, Reachable(column, other)) << "card " << other;
        }
        EXPECT_GE(left, kColumnX.front() - 115) << "the highlight stays on the row";
        EXPECT_LE(right, kColumnX.back() + 115) << "the highlight stays on the row";
    }
    // A column off the row (a broken save) puts the marker in the middle and leaves the area as it was.
    for (int column : {-1, kColumns}) {
        EXPECT_EQ(MarkerX(column), 0);
        MoveArea area{{1, 2}, {3, 4}};
        EXPECT_FALSE(MoveAreaFor(column, area));
        EXPECT_EQ(area.size.x, 1);
        EXPECT_EQ(area.position.y, 4);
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

// Farther rows are darker, and on a dark floor even the nearest row is darker than the
// farthest row of a lit one.
TEST(FieldTablesTest, DarknessDeepensWithDistanceAndOnADarkFloor) {
    for (bool dark : {false, true}) {
        const auto alphas = DarknessAlphas(dark);
        EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end())) << dark;
        for (float alpha : alphas) {
            EXPECT_GT(alpha, 0) << dark;
            EXPECT_LE(alpha, 1) << dark;
        }
    }
    EXPECT_GT(DarknessAlphas(true).front(), DarknessAlphas(false).back());
}

TEST(FieldTablesTest, RowsFormARing) {
    EXPECT_EQ(NextRow(0, 9), 1);
    EXPECT_EQ(NextRow(8, 9), 9);
    EXPECT_EQ(NextRow(9, 9), 0);
    EXPECT_EQ(NextRow(5, 5), 0);
}

// The chance of a hidden card grows with the floor and never passes half; the first floor of
// the game hides nothing, and a dungeon the table does not know still gets a chance.
TEST(FieldTablesTest, HiddenCardRateGrowsWithTheFloorUpToHalf) {
    auto dungeons = DungeonsWithMaps();
    dungeons.insert("Nowhere");
    for (const auto& dungeon : dungeons) {
        SCOPED_TRACE(dungeon);
        float before = 0;
        for (int floor = 1; floor <= 30; ++floor) {
            const float rate = RandomRatioCheck(dungeon, floor);
            EXPECT_GE(rate, before) << "floor " << floor;
            EXPECT_LE(rate, 0.5f) << "floor " << floor;
            before = rate;
        }
    }
    EXPECT_EQ(RandomRatioCheck("First", 1), 0);
    EXPECT_GT(RandomRatioCheck("Nowhere", 1), 0);
}

// Every dungeon with floors has its own name; the first, nameless one and unknown ones show "？？？".
TEST(FieldTablesTest, EveryDungeonHasItsOwnName) {
    std::set<std::string> names;
    for (const auto& dungeon : DungeonsWithMaps()) {
        if (dungeon == "First") continue;
        const std::string name = MapNameConvert(dungeon);
        EXPECT_NE(name, "？？？") << dungeon;
        EXPECT_TRUE(names.insert(name).second) << dungeon << " shares its name " << name;
    }
    EXPECT_EQ(MapNameConvert("First"), "？？？");
    EXPECT_EQ(MapNameConvert("Nowhere"), "？？？");
}

// Each kind of card face tells the player what it is; a broken cell shows "？？？".
TEST(FieldTablesTest, EachCardFaceHasItsOwnLabel) {
    std::set<std::string> labels;
    for (int type = kMonster; type <= kWarp; ++type) {
        const std::string label = FieldTypeLabel(type, -1);
        EXPECT_FALSE(label.empty()) << type;
        EXPECT_NE(label, "？？？") << type;
        EXPECT_TRUE(labels.insert(label).second) << type << " shares its label " << label;
    }
    EXPECT_EQ(FieldTypeLabel(kEmpty, 0), "");
    for (int type : {-1, kWarp + 1}) EXPECT_EQ(FieldTypeLabel(type, 0), "？？？") << type;
    // Buffs and traps name their kind; each kind its own label.
    for (int type : {kBuff, kTrap}) {
        std::set<std::string> kinds;
        for (int id = 0; FieldTypeLabel(type, id) != FieldTypeLabel(type, -1); ++id)
            EXPECT_TRUE(kinds.insert(FieldTypeLabel(type, id)).second) << type << " " << id;
        EXPECT_GE(kinds.size(), 4u) << type;
    }
}

// Ranks 1 to 8 have letters of their own; anything else is the top rank, never an empty letter.
TEST(FieldTablesTest, RankLetters) {
    std::set<std::string> letters;
    for (int rank = 1; rank <= 8; ++rank) {
        EXPECT_NE(RankLetter(rank), "S") << rank;
        EXPECT_TRUE(letters.insert(RankLetter(rank)).second) << rank;
    }
    for (int rank : {0, 9, -5}) EXPECT_EQ(RankLetter(rank), "S") << rank;
}

// Every departure of the dungeon panel lands on an empty cell of a floor that exists, and every
// warp leads to a dungeon with a first floor: a wrong entry would strand the player.
TEST(FieldTablesTest, DeparturesAndWarpsLeadToFloorsThatExist) {
    const auto dungeons = DungeonsWithMaps();
    std::set<std::string> nodeNames;
    for (int id = -1; id <= 18; ++id) {
        const Departure& departure = DepartureFor(id);
        SCOPED_TRACE(departure.label);
        const auto rows = FloorRows(departure.dungeonName, departure.floor);
        ASSERT_FALSE(rows.empty()) << "no floor " << departure.floor << " of " << departure.dungeonName;
        ASSERT_GE(departure.column, 0);
        ASSERT_LT(departure.column, kColumns);
        ASSERT_GE(departure.row, 0);
        ASSERT_LT(departure.row, static_cast<int>(rows.size()));
        EXPECT_EQ(rows[static_cast<std::size_t>(departure.row)][static_cast<std::size_t>(departure.column)].fieldType, kEmpty);
        EXPECT_EQ(std::string(departure.label), DungeonNodeName(id) + "へ出発する");
        if (id >= 0 && id < 18) {
            EXPECT_TRUE(nodeNames.insert(DungeonNodeName(id)).second) << "two panel entries named alike";
        }
    }
    for (int id = -1; id <= 16; ++id) {
        EXPECT_TRUE(dungeons.count(WarpTarget(id))) << id << " warps to " << WarpTarget(id);
        EXPECT_FALSE(FloorRows(WarpTarget(id), 1).empty()) << id << " warps to " << WarpTarget(id);
    }
}

}  // namespace
}  // namespace field

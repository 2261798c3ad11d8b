/*
 * Tests how map CSV text becomes rows of five cells, and how broken text is reported. MapText
 * builds a sound floor, and SpacedFirstCell and WithLine change one line of it, so each case
 * differs from good input in one known place. Parse returns rows and problems together, while Load
 * throws on a broken floor. The parameterised suites feed variants that must read the same and
 * breakages that must name their line.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/MapDataLoader.h"
#include "platform/ContentError.h"

namespace {

using content::FieldData;
using content::MapDataLoader;

// A header and `cells` cells; cell k is "1,k,0" so its place can be read back.
std::string MapText(int cells, const std::string& header = "fieldType,eventID,eventEffect", const char* end = "\n") {
    std::string text = header + end;
    for (int k = 0; k < cells; ++k) text += "1," + std::to_string(k) + ",0" + end;
    return text;
}

TEST(MapDataLoader, ReadsRowsOfFiveInFileOrder) {
    const MapDataLoader::Result result = MapDataLoader::Parse(MapText(50));
    ASSERT_TRUE(result.Ok());
    ASSERT_EQ(result.rows.size(), 10u);
    EXPECT_EQ(result.rows[0][0], (FieldData{1, 0, 0}));
    EXPECT_EQ(result.rows[1][0], (FieldData{1, 5, 0}));
    // Cell k lands in row k / 5, column k % 5: 49 gives row 9, column 4.
    EXPECT_EQ(result.rows[9][4], (FieldData{1, 49, 0}));
}

// The first cell written with spaces around its numbers, the rest as MapText writes them.
std::string SpacedFirstCell() {
    const std::string text = MapText(30);
    const std::size_t firstCell = text.find('\n') + 1;
    // The tail starts at the line feed that ends the first cell, so only "1,0,0" is swapped and
    // the cell count stays 30.
    return text.substr(0, firstCell) + " 1 , 0 ,0" + text.substr(text.find('\n', firstCell));
}

struct TextCase {
    const char* name;
    std::string text;
    std::size_t rows;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name instead of the
// struct's raw bytes.
void PrintTo(const TextCase& textCase, std::ostream* out) { *out << textCase.name; }

class MapDataLoaderText : public testing::TestWithParam<TextCase> {};

TEST_P(MapDataLoaderText, ReadsTheSameCells) {
    const MapDataLoader::Result result = MapDataLoader::Parse(GetParam().text);
    // The streamed message is evaluated only on failure, so front() is not called on an empty list
    // when the parse succeeds.
    ASSERT_TRUE(result.Ok()) << result.problems.front().message;
    EXPECT_EQ(result.rows.size(), GetParam().rows);
    // The last eventID shows a cell lost or added at either end: 7 rows must end in 34.
    EXPECT_EQ(result.rows.back()[4].eventID, static_cast<int>(GetParam().rows * 5 - 1));
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Variants, MapDataLoaderText,
    testing::Values(TextCase{"final_line_feed_adds_no_cell", MapText(30), 6},
                    TextCase{"no_final_line_feed", MapText(30).substr(0, MapText(30).size() - 1), 6},
                    TextCase{"carriage_returns_before_line_feeds", MapText(30, "h", "\r\n"), 6},
                    TextCase{"header_of_numbers_is_still_a_header", MapText(35, "9,9,9"), 7},
                    TextCase{"spaces_around_numbers", SpacedFirstCell(), 6}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

struct ProblemCase {
    const char* name;
    std::string text;
    // Counted from 1 with the header included; 0 means the whole file.
    int line;
    const char* message;
};

void PrintTo(const ProblemCase& problemCase, std::ostream* out) { *out << problemCase.name; }

class MapDataLoaderProblem : public testing::TestWithParam<ProblemCase> {};

TEST_P(MapDataLoaderProblem, NamesTheLine) {
    const MapDataLoader::Result result = MapDataLoader::Parse(GetParam().text);
    ASSERT_FALSE(result.Ok());
    // Only the first problem is compared, so the order in which Parse reports them matters.
    EXPECT_EQ(result.problems.front().line, GetParam().line);
    EXPECT_NE(result.problems.front().message.find(GetParam().message), std::string::npos)
        << result.problems.front().message;
}

std::string WithLine(int lineNumber, const std::string& replacement) {
    std::string text = MapText(30);
    std::size_t start = 0;
    for (int k = 1; k < lineNumber; ++k) start = text.find('\n', start) + 1;
    return text.replace(start, text.find('\n', start) - start, replacement);
}

INSTANTIATE_TEST_SUITE_P(
    Broken, MapDataLoaderProblem,
    testing::Values(ProblemCase{"four_fields", WithLine(4, "1,2,0,7"), 4, "found more"},
                    ProblemCase{"two_fields", WithLine(9, "1,2"), 9, "found 2"},
                    ProblemCase{"not_a_number", WithLine(7, "1,x,0"), 7, "\"x\" is not a number"},
                    ProblemCase{"empty_line_inside", WithLine(12, ""), 12, "found 1"},
                    ProblemCase{"cells_not_a_multiple_of_five", MapText(29), 30, "29 cells is not a multiple of 5"},
                    ProblemCase{"five_rows_are_too_few", MapText(25), 26, "5 rows; a floor needs at least 6"},
                    ProblemCase{"empty_file", "", 0, "empty file"}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.name); });

TEST(MapDataLoader, ABadCellKeepsTheLaterCellsInTheirPlaces) {
    const MapDataLoader::Result result = MapDataLoader::Parse(WithLine(3, "1,x,0"));
    ASSERT_EQ(result.rows.size(), 6u);
    EXPECT_EQ(result.rows[0][1], FieldData{});
    EXPECT_EQ(result.rows[5][4].eventID, 29);
}

TEST(MapDataLoader, LoadRefusesABrokenFloorNamingFileAndLine) {
    try {
        // Load must throw here; reaching FAIL means it returned.
        MapDataLoader::Load(WithLine(5, "1,0"), "resources/CSV/MapData/Sougen - 1.csv");
        FAIL() << "a broken floor loaded";
    } catch (const platform::ContentError& error) {
        EXPECT_STREQ(error.what(), "resources/CSV/MapData/Sougen - 1.csv:5: expected 3 numbers (fieldType,eventID,eventEffect), found 2");
    }
    EXPECT_EQ(MapDataLoader::Load(MapText(30), "x").size(), 6u);
}

TEST(MapDataLoader, PathsAndLines) {
    EXPECT_EQ(MapDataLoader::ResourcePath("Sougen", 1), "CSV/MapData/Sougen - 1");
    EXPECT_EQ(MapDataLoader::LineOf(0, 0), 2);
    EXPECT_EQ(MapDataLoader::LineOf(22, 4), 2 + 22 * 5 + 4);
}

}  // namespace

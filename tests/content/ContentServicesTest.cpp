/*
 * Starts the content services inside a test engine and compares what they loaded with the shipped
 * tables. A test adds the services to the persistent root and then runs a frame, because the
 * tables load in that frame and not while the services are being added. Expected sizes are counted
 * from the shipped CSV text, so a new row needs no change here. The failing cases point the engine
 * at a temporary resources folder with a bad table and expect a TableError to come out of the
 * frame.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "content/ContentServices.h"
#include "content/CsvText.h"
#include "content/TableError.h"
#include "platform/Resources.h"
#include "support/TestEngine.h"

namespace content {
namespace {

using test::ContentFixture;
using testing_support::TestEngine;

// Compared as a whole vector, so the order of the children under the root counts as well as their
// names. A service that is added, renamed or moved has to be changed here too.
const std::vector<std::string> kServiceNames = {
    "GameSettings",          "OptionDatabase",     "MonsterDatabase", "MonsterCardDatabase", "BattleItemCardDatabase",
    "FieldItemCardDatabase", "ActionCardDatabase", "AxeCardDatabase", "TalkDatabase",        "CsvReader"};

// A fixture's tables beside the shipped settings, which every start-up reads first.
struct TablesWithSettings {
    // The folder member is built before this body runs, so both copies have a place to go. The
    // settings must be there because the services read them before any table; without them a test
    // would fail on the settings and not on the table it is about.
    explicit TablesWithSettings(const std::string& fixture) {
        std::filesystem::copy(ContentFixture(fixture), folder.path(), std::filesystem::copy_options::recursive);
        std::filesystem::copy(std::filesystem::path(RERAD_SOURCE_DIR) / "resources" / "Settings",
                              folder.path() / "Settings");
    }
    std::filesystem::path path() const { return folder.path(); }
    testing_support::TempDir folder;
};

// A destroyed child may still be listed under its parent, so it is skipped here. Otherwise a
// second copy that has already removed itself would still be counted.
std::vector<std::string> ChildNames(const platform::Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.children())
        if (!child->IsDestroyed()) names.push_back(child->name);
    return names;
}

// The rows of a shipped table, counted from its text.
std::size_t ShippedRows(const char* path) {
    // The header line is taken off the count, so a text of 14 lines gives 13 rows. A text that
    // cannot be loaded counts as 0.
    const auto text = platform::Resources(std::filesystem::path(RERAD_SOURCE_DIR) / "resources").LoadText(path);
    return text ? SplitCsvLines(*text).size() - 1 : 0;
}

TEST(ContentServicesTest, StartUpFillsEveryTableThroughTheInstances) {
    TestEngine test;
    AddContentServices(test.engine->PersistentRoot());
    test.Frames(1);

    EXPECT_EQ(ChildNames(test.engine->PersistentRoot()), kServiceNames);
    ASSERT_NE(CsvReader::instance, nullptr);
    EXPECT_EQ(OptionDatabase::instance->options.size(), ShippedRows(CsvReader::kOptionPath));
    EXPECT_EQ(MonsterDatabase::instance->monsters.size(), ShippedRows(CsvReader::kMonsterPath));
    EXPECT_EQ(MonsterCardDatabase::instance->cards.size(), ShippedRows(CsvReader::kMonsterCardPath));
    EXPECT_EQ(BattleItemCardDatabase::instance->cards.size(), ShippedRows(CsvReader::kBattleItemCardPath));
    EXPECT_EQ(FieldItemCardDatabase::instance->cards.size(), ShippedRows(CsvReader::kFieldItemCardPath));
    EXPECT_EQ(ActionCardDatabase::instance->cards.size(), ShippedRows(CsvReader::kActionCardPath));
    EXPECT_EQ(AxeCardDatabase::instance->cards.size(), ShippedRows(CsvReader::kAxeCardPath));
    EXPECT_EQ(TalkDatabase::instance->talk.size(), ShippedRows(CsvReader::kTalkPath));
}

TEST(ContentServicesTest, SecondCopiesRemoveThemselvesAndLoadNothing) {
    TestEngine test;
    AddContentServices(test.engine->PersistentRoot());
    test.Frames(1);
    // Both pointers are kept before the second add, so the checks below can tell the first copies
    // from later ones that took their place.
    OptionDatabase* crystals = OptionDatabase::instance;
    CsvReader* reader = CsvReader::instance;

    AddContentServices(test.engine->PersistentRoot());
    test.Frames(2);

    EXPECT_EQ(ChildNames(test.engine->PersistentRoot()), kServiceNames);
    EXPECT_EQ(OptionDatabase::instance, crystals);
    EXPECT_EQ(CsvReader::instance, reader);
    // A second load that appended its rows would double this count.
    EXPECT_EQ(OptionDatabase::instance->options.size(), ShippedRows(CsvReader::kOptionPath));
}

// The shipped tables and settings with one table's text replaced.
struct ShippedTablesWith {
    // Copies both folders whole, then overwrites one table. The stream truncates the copied file,
    // and as a temporary it is closed at the end of its statement, so the new text is on disk
    // before an engine reads it.
    ShippedTablesWith(const char* path, const std::string& text) {
        const std::filesystem::path shipped = std::filesystem::path(RERAD_SOURCE_DIR) / "resources";
        for (const char* part : {"CSV", "Settings"})
            std::filesystem::copy(shipped / part, folder.path() / part, std::filesystem::copy_options::recursive);
        std::ofstream(platform::Resources(folder.path()).TextFile(path), std::ios::binary) << text;
    }
    testing_support::TempDir folder;
};

// The header counts as a line: 1 keeps the header alone, and 41 keeps the header and 40 rows. The
// count is tested before it is lowered, so 0 keeps nothing and a count beyond the end keeps the
// whole table.
std::string ShippedLines(const char* path, std::size_t count) {
    const auto text = platform::Resources(std::filesystem::path(RERAD_SOURCE_DIR) / "resources").LoadText(path);
    std::string kept;
    for (std::string_view line : SplitCsvLines(*text)) {
        if (count-- == 0) break;
        kept += std::string(line) + "\n";
    }
    return kept;
}

TEST(ContentServicesTest, TheGameRefusesTablesWithoutTheRowsItNeeds) {
    // Some cases are well-formed tables that are just too short: 40 monster rows cannot reach id
    // 81, and a single action card cannot supply both 0 and 1.
    const struct {
        const char* path;
        std::string text;
        const char* problem;
    } cases[] = {
        {CsvReader::kMonsterPath, "", "MonsterData - data.csv: table is empty"},
        {CsvReader::kMonsterPath, ShippedLines(CsvReader::kMonsterPath, 1), "MonsterData - data.csv: table has a header but no rows"},
        {CsvReader::kMonsterPath, ShippedLines(CsvReader::kMonsterPath, 41), "ids up to 81 (the last boss) must exist"},
        {CsvReader::kActionCardPath, ShippedLines(CsvReader::kActionCardPath, 1), "ActionCard - data.csv: table has a header but no rows"},
        {CsvReader::kActionCardPath, ShippedLines(CsvReader::kActionCardPath, 2), "action cards 0 and 1 (the starter deck) are missing"},
        {CsvReader::kAxeCardPath, ShippedLines(CsvReader::kAxeCardPath, 2), "AxeCard - data.csv:2: id 1 (\"銀の斧\") is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        // Declared before the engine, so the folder is destroyed after the engine that reads from
        // it.
        ShippedTablesWith tables(c.path, c.text);
        TestEngine test(tables.folder.path());
        AddContentServices(test.engine->PersistentRoot());
        try {
            test.Frames(1);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "started without complaint";
        } catch (const TableError& error) {
            // The message begins with the path of the temporary folder, which differs between
            // runs, so a part of it is searched for.
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

TEST(ContentServicesTest, BrokenTableStopsStartUp) {
    TablesWithSettings tables("broken/option_not_a_number");
    TestEngine test(tables.path());
    AddContentServices(test.engine->PersistentRoot());
    EXPECT_THROW(test.Frames(1), TableError);
}

}  // namespace
}  // namespace content

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "content/ContentServices.h"
#include "content/TableError.h"
#include "support/TestEngine.h"

namespace content {
namespace {

using test::ContentFixture;
using testing_support::TestEngine;

const std::vector<std::string> kServiceNames = {
    "GameSettings",          "OptionDatabase",     "MonsterDatabase", "MonsterCardDatabase", "BattleItemCardDatabase",
    "FieldItemCardDatabase", "ActionCardDatabase", "AxeCardDatabase", "TalkDatabase",        "CsvReader"};

// A fixture's tables beside the shipped settings, which every start-up reads first.
struct TablesWithSettings {
    explicit TablesWithSettings(const std::string& fixture) {
        std::filesystem::copy(ContentFixture(fixture), folder.path(), std::filesystem::copy_options::recursive);
        std::filesystem::copy(std::filesystem::path(RERAD_SOURCE_DIR) / "resources" / "Settings",
                              folder.path() / "Settings");
    }
    std::filesystem::path path() const { return folder.path(); }
    testing_support::TempDir folder;
};

std::vector<std::string> ChildNames(const platform::Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.children())
        if (!child->IsDestroyed()) names.push_back(child->name);
    return names;
}

TEST(ContentServicesTest, StartUpFillsEveryTableThroughTheInstances) {
    TablesWithSettings tables("valid");
    TestEngine test(tables.path());
    AddContentServices(test.engine->PersistentRoot());
    test.Frames(1);

    EXPECT_EQ(ChildNames(test.engine->PersistentRoot()), kServiceNames);
    ASSERT_NE(CsvReader::instance, nullptr);
    EXPECT_EQ(OptionDatabase::instance->options.size(), 13u);
    EXPECT_EQ(MonsterDatabase::instance->monsters.size(), 2u);
    EXPECT_EQ(MonsterCardDatabase::instance->cards.size(), 2u);
    EXPECT_EQ(BattleItemCardDatabase::instance->cards.size(), 2u);
    EXPECT_EQ(FieldItemCardDatabase::instance->cards.size(), 1u);
    EXPECT_EQ(ActionCardDatabase::instance->cards[0].attack, 14);
    EXPECT_EQ(AxeCardDatabase::instance->cards.size(), 3u);
    EXPECT_EQ(TalkDatabase::instance->talk.size(), 2u);
}

TEST(ContentServicesTest, SecondCopiesRemoveThemselvesAndLoadNothing) {
    TablesWithSettings tables("valid");
    TestEngine test(tables.path());
    AddContentServices(test.engine->PersistentRoot());
    test.Frames(1);
    OptionDatabase* crystals = OptionDatabase::instance;
    CsvReader* reader = CsvReader::instance;

    AddContentServices(test.engine->PersistentRoot());
    test.Frames(2);

    EXPECT_EQ(ChildNames(test.engine->PersistentRoot()), kServiceNames);
    EXPECT_EQ(OptionDatabase::instance, crystals);
    EXPECT_EQ(CsvReader::instance, reader);
    EXPECT_EQ(OptionDatabase::instance->options.size(), 13u);
    EXPECT_EQ(TalkDatabase::instance->talk.size(), 2u);
}

TEST(ContentServicesTest, BrokenTableStopsStartUp) {
    TablesWithSettings tables("broken/option_not_a_number");
    TestEngine test(tables.path());
    AddContentServices(test.engine->PersistentRoot());
    EXPECT_THROW(test.Frames(1), TableError);
}

}  // namespace
}  // namespace content

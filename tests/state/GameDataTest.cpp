/*
 * Checks how GameData turns the profile and its cards into save slots, writes them to one JSON
 * file and reads them back at a start. Save fills a run and stores it; a test then looks at the
 * slots in memory, at the file, or at the profile after DataLoad. The file holds two parallel
 * arrays, keys and values, and each value is JSON text of its own that needs a second parse. Tests
 * that need a file or failing file operations in place hand the fixture a function, which runs
 * before the saves are read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/AxeCardDatabase.h"
#include "content/ObjectExtension.h"
#include "platform/FileStore.h"
#include "StateTestSupport.h"

namespace state {
namespace {

using test::FixedClock;
using test::StateServicesFixture;

// Uses the ordered JSON type because the plain one sorts members by name, and the tests compare
// their order in the file. The file must already exist. The three bytes of the mark are cut off
// before parsing.
nlohmann::ordered_json SaveFileJson(const std::filesystem::path& path) {
    auto text = platform::ReadWholeFile(path);
    EXPECT_TRUE(text && text->starts_with("\xEF\xBB\xBF")) << "the file starts with the byte-order mark";
    return nlohmann::ordered_json::parse(text->substr(3));
}

// Saves a run of `level` whose other numbers differ from the profile's, into slot `index`.
bool Save(StateServicesFixture& f, int index, int level = 12) {
    // The run supplies the level, experience, bonus, elements and removeStone. Other members of
    // the slot, such as offerPoint and monsterCount, come from the profile, so a test sets those
    // on the profile before it saves.
    auto& run = f.playerData();
    run.level = level;
    run.exp = 3;
    run.hpBonus = 1;
    run.fireElement = 4;
    run.waterElement = 5;
    run.windElement = 6;
    run.earthElement = 7;
    run.removeStone = 2;
    return f.gameData().DataSave(index, run);
}

class GameDataTest : public ::testing::Test, protected StateServicesFixture {
protected:
    // The fixture is a base class and is therefore complete before this reference is bound.
    GameData& gd = gameData();
};

TEST_F(GameDataTest, StartsWithTheInitialProfileFiveEmptySlotsAndTheStarterDeck) {
    EXPECT_EQ(gd.profile.monsterCount.size(), 82u);
    // The list has 82 entries, so 81 is the last index. It starts at -1, and a count of 0 already
    // means something else, as the clear flag test shows.
    EXPECT_EQ(gd.profile.monsterCount[81], -1);
    for (const auto& slot : gd.playData) EXPECT_TRUE(slot.IsEmpty());
    // The members are id, type, level, useCount, deckInFlag and addOptionID. An ActionCard and an
    // AxeCard both have id 0, so a card is known only by its id and type together.
    EXPECT_EQ(gd.deckList, (std::vector<BaseCardData>{{0, "ActionCard", 5, 0, 1, {}},
                                                      {1, "ActionCard", 5, 0, 1, {}},
                                                      {0, "AxeCard", 5, 0, 1, {}}}));
    EXPECT_TRUE(gd.repositoryList.empty());
    EXPECT_FALSE(std::filesystem::exists(SaveFilePath())) << "nothing is written before the first save";
}

TEST_F(GameDataTest, KeysFollowTheOrderInWhichSlotsWereFirstSaved) {
    ASSERT_TRUE(Save(*this, 2, 10));
    EXPECT_EQ(SaveFileJson(SaveFilePath())["keys"],
              (nlohmann::ordered_json{"playData2", "deckList2", "repositoryList2"}));
    ASSERT_TRUE(Save(*this, 0));
    // Slot 2 is saved a second time after slot 0. Its three keys keep their first place and only
    // the values change, so values[0] now has level 20 and not 10.
    ASSERT_TRUE(Save(*this, 2, 20));
    auto file = SaveFileJson(SaveFilePath());
    EXPECT_EQ(file["keys"], (nlohmann::ordered_json{"playData2", "deckList2", "repositoryList2", "playData0",
                                                    "deckList0", "repositoryList0"}));
    EXPECT_EQ(nlohmann::ordered_json::parse(file["values"][0].get<std::string>())["level"], 20);
    // Nothing stands beside keys and values at the top level.
    EXPECT_EQ(file.size(), 2u);
}

TEST_F(GameDataTest, ASlotRecordKeepsItsMembersInOrder) {
    ASSERT_TRUE(Save(*this, 1));
    auto file = SaveFileJson(SaveFilePath());
    // Only slot 1 has been saved, so its record is values[0] and its deck list is values[1].
    auto record = nlohmann::ordered_json::parse(file["values"][0].get<std::string>());
    std::vector<std::string> names;
    for (auto it = record.begin(); it != record.end(); ++it) names.push_back(it.key());
    EXPECT_EQ(names, (std::vector<std::string>{"level", "exp", "hpBonus", "deckBonus", "fire", "water", "wind",
                                               "earth", "offerPoint", "removeStone", "monsterCount", "cardStack",
                                               "cardLevel", "offerItemList", "eventFlagList", "battleItemGetFlag",
                                               "fieldItemGetFlag", "optionCount", "clearFlag", "saveDate"}));
    // The fixture's clock stands still, so the exact text can be expected.
    EXPECT_EQ(record["saveDate"], "2024/03/03 09:05");
    // Compared as text and not as parsed JSON, so that the member order, the missing spaces and
    // the "target" object around the list are all fixed.
    EXPECT_EQ(file["values"][1].get<std::string>(),
              "{\"target\":[{\"id\":0,\"type\":\"ActionCard\",\"level\":5,\"useCount\":0,\"deckInFlag\":1,"
              "\"addOptionID\":[]},{\"id\":1,\"type\":\"ActionCard\",\"level\":5,\"useCount\":0,\"deckInFlag\":1,"
              "\"addOptionID\":[]},{\"id\":0,\"type\":\"AxeCard\",\"level\":5,\"useCount\":0,\"deckInFlag\":1,"
              "\"addOptionID\":[]}]}");
}

// Scripts and the bot read the profile by these names, in this order.
TEST_F(GameDataTest, TheStateListsTheProfileByItsOwnNames) {
    // Kept in a named variable because items() refers to the object it was called on, which must
    // live as long as the loop.
    const auto state = gd.StateJson();
    std::vector<std::string> names;
    for (const auto& [name, value] : state.items()) names.push_back(name);
    // These names and their order differ from those of a slot record: the level is "playerLevel"
    // here and "level" there, and offerPoint comes after the card lists. The two lists cannot
    // share one definition.
    EXPECT_EQ(names, (std::vector<std::string>{"playerLevel", "exp", "hpBonus", "deckBonus", "fire", "water", "wind",
                                               "earth", "monsterCount", "cardStack", "cardLevel", "deckList",
                                               "repositoryList", "offerPoint", "removeStone", "offerItemList",
                                               "eventFlagList", "battleItemGetFlag", "fieldItemGetFlag",
                                               "optionCount", "playData"}));
}

TEST_F(GameDataTest, ClearFlagFollowsTheCaptureOfTheLastMonster) {
    ASSERT_TRUE(Save(*this, 0));
    EXPECT_EQ(gd.playData[0].clearFlag, 0);
    // The count goes from -1 to 0, the smallest step there is, and that is enough to set the flag
    // at the next save.
    gd.profile.monsterCount[81] = 0;
    ASSERT_TRUE(Save(*this, 0));
    EXPECT_EQ(gd.playData[0].clearFlag, 1);
}

TEST_F(GameDataTest, SaveDatesHaveTwoDigitFieldsAndTwentyFourHours) {
    // The cases cover one-digit months, days, hours and minutes, an evening hour past twelve, the
    // last minute of a year, and midnight, which is written 00:00.
    const std::pair<FixedClock, const char*> cases[] = {{{2024, 3, 3, 9, 5}, "2024/03/03 09:05"},
                                                        {{2024, 5, 1, 18, 30}, "2024/05/01 18:30"},
                                                        {{1999, 12, 31, 23, 59}, "1999/12/31 23:59"},
                                                        {{2030, 1, 9, 0, 0}, "2030/01/09 00:00"}};
    for (const auto& [moment, text] : cases) EXPECT_EQ(SaveClock::Format(moment.moment), text);
}

TEST(GameDataRestartTest, AfterASaveTheSlotsEqualWhatAFreshStartReads) {
    testing_support::TempDir keep;
    // The save is copied to a directory of its own, so it outlasts the first fixture.
    const auto kept = keep.path() / "save.json";
    std::array<PlayData, GameData::kSlots> saved;
    {
        StateServicesFixture first;
        ASSERT_TRUE(Save(first, 3));
        // Changed between the two saves, so slot 1 stores 9 while slot 3 keeps the earlier value.
        // A mix-up of slots would show.
        first.gameData().profile.offerPoint = 9;
        ASSERT_TRUE(Save(first, 1, 30));
        // A copy by value, because the fixture that owns the slots ends with this block.
        saved = first.gameData().playData;
        std::filesystem::copy_file(first.SaveFilePath(), kept);
    }
    // The saved file is put in place before the new fixture reads its slots, as it would be at a
    // second start of the game.
    StateServicesFixture restarted(
        [&](StateServicesFixture& f) { std::filesystem::copy_file(kept, f.SaveFilePath()); });
    // Compares all five slots, so the three that were left empty must also read back as empty.
    for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_TRUE(restarted.gameData().playData[i] == saved[i]) << i;
    EXPECT_EQ(restarted.gameData().playData[1].offerPoint, 9);
    EXPECT_EQ(restarted.gameData().playData[3].level, 12);
    EXPECT_EQ(restarted.gameData().TakeLoadNotice(), "");
}

TEST_F(GameDataTest, LoadingASlotMakesItTheProfile) {
    gd.profile.offerPoint = 7;
    gd.profile.monsterCount[3] = 2;
    gd.repositoryList = {{2, "MonsterCard", 1, 0, 0, {5}}};
    ASSERT_TRUE(Save(*this, 4));
    // The profile is changed after the save, so the values checked below can only have come from
    // the slot.
    gd.profile.offerPoint = 0;
    gd.profile.monsterCount[3] = -1;
    gd.repositoryList.clear();

    gd.DataLoad(4);

    EXPECT_EQ(gd.profile.level, 12);
    EXPECT_EQ(gd.StateJson()["playerLevel"], 12);
    EXPECT_EQ(gd.profile.exp, 3);
    EXPECT_EQ(gd.profile.hpBonus, 1);
    // The run's fireElement to earthElement arrive as the profile's fire to earth, 4 to 7, and the
    // 2 is removeStone.
    EXPECT_EQ((std::array{gd.profile.fire, gd.profile.water, gd.profile.wind, gd.profile.earth, gd.profile.removeStone}), (std::array{4, 5, 6, 7, 2}));
    EXPECT_EQ(gd.profile.offerPoint, 7);
    EXPECT_EQ(gd.profile.monsterCount[3], 2);
    EXPECT_EQ(gd.repositoryList, (std::vector<BaseCardData>{{2, "MonsterCard", 1, 0, 0, {5}}}));
}

TEST_F(GameDataTest, SavedCardsTakeTheirLevelFromTheProfile) {
    // A clone, so that the changes below do not touch the card in the shared database.
    auto axe = content::ObjectExtension::DeepClone(content::AxeCardDatabase::instance->cards[1]);
    axe->useCount = 4;
    axe->addOptionID = {5, 9};
    // The 6 in the expected card comes from this entry of the profile; the use count and the
    // options come from the card itself.
    gd.profile.cardLevel[1] = 6;
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(std::move(axe));
    // The second list, for the repository, is empty. Cards from the first list are stored with a
    // deckInFlag of 1.
    gd.CreateBaseCardData(deck, {});
    EXPECT_EQ(gd.deckList, (std::vector<BaseCardData>{{1, "AxeCard", 6, 4, 1, {5, 9}}}));
}

// Fails every file operation, as a full or read-only disk would.
class RefusingOps : public platform::FileOps {
public:
    // Open is the first step of a save to fail, which is why the expected message says "open
    // failed".
    std::FILE* Open(const std::filesystem::path&) override { return nullptr; }
    bool Write(std::FILE*, const std::string&) override { return false; }
    bool Flush(std::FILE*) override { return false; }
    bool Close(std::FILE*) override { return false; }
    bool Rename(const std::filesystem::path&, const std::filesystem::path&) override { return false; }
    void Remove(const std::filesystem::path&) override {}
};

TEST(GameDataSaveFailureTest, AFailedSaveChangesNeitherTheFileNorTheSlots) {
    // GameData keeps a pointer to this object, so it is declared before the fixture and destroyed
    // after it.
    RefusingOps refusing;
    StateServicesFixture fixture([&](StateServicesFixture& f) { f.gameData().fileOps = &refusing; });
    auto& gd = fixture.gameData();

    testing::internal::CaptureStderr();
    // A non-fatal check, so the test goes on to the call that ends the capture even if the save
    // succeeds.
    EXPECT_FALSE(Save(fixture, 2));
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_NE(err.find("slot 2 not saved: open failed for " + fixture.SaveFilePath().string()), std::string::npos)
        << "scripted runs see the failure too: " << err;
    // Compares the characters; plain equality on two C strings would compare their addresses.
    EXPECT_STREQ(gd.SaveFailureText(), GameData::kSaveFailedText);
    EXPECT_TRUE(gd.playData[2].IsEmpty());
    // The store must not hold a key for the failed save either, or a later save of another slot
    // could write it out.
    EXPECT_FALSE(gd.Store().HasKey("playData2"));
    EXPECT_FALSE(gd.LastSaveError().empty());
    EXPECT_FALSE(std::filesystem::exists(fixture.SaveFilePath()));
}

TEST(GameDataLoadTest, AnUnreadableFileIsReportedOnceAndKeptAside) {
    StateServicesFixture fixture([](StateServicesFixture& f) {
        // The file is well-formed JSON, but the level is a word and not a number. One value of the
        // wrong type is enough to make the whole file count as unreadable.
        std::ofstream(f.SaveFilePath()) << "{\"keys\":[\"playData0\"],\"values\":[\"{\\\"level\\\":\\\"high\\\"}\"]}";
    });
    auto& gd = fixture.gameData();
    for (const auto& slot : gd.playData) EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(gd.TakeLoadNotice(), GameData::kUnreadableText);
    // Taking the notice also clears it, so a second call returns nothing.
    EXPECT_EQ(gd.TakeLoadNotice(), "");
    EXPECT_TRUE(std::filesystem::exists(fixture.SaveFilePath().string() + ".unreadable"));
}

TEST(GameDataLoadTest, AnUnreadableFileThatCannotBeMovedIsNotClaimedKeptAside) {
    RefusingOps refusing;
    StateServicesFixture fixture([&](StateServicesFixture& f) {
        std::ofstream(f.SaveFilePath()) << "not json";
        // Moving the file aside needs Rename, which fails here. The damaged file stays under its
        // own name, and the notice must be the one that says so.
        f.gameData().fileOps = &refusing;
    });
    auto& gd = fixture.gameData();
    EXPECT_EQ(gd.TakeLoadNotice(), GameData::kUnreadableInPlaceText);
    // While the unreadable file is still in place a save is refused, so as not to write over it.
    // The text therefore differs from that of a failed write, and the content read back below must
    // be unchanged.
    EXPECT_FALSE(Save(fixture, 0));
    EXPECT_STREQ(gd.SaveFailureText(), GameData::kSaveRefusedText) << "the save list says why, not 空き容量";
    std::ifstream in(fixture.SaveFilePath());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not json");
}

TEST(GameDataLoadTest, AFileWithoutTheByteOrderMarkReads) {
    StateServicesFixture fixture([](StateServicesFixture& f) {
        // The record has three of its members, and the file has no deck or repository list for the
        // slot. It still loads without a notice, so missing members and missing keys do not make a
        // file unreadable.
        std::ofstream(f.SaveFilePath()) << "{\"keys\":[\"playData1\"],\"values\":[\"{\\\"level\\\":8,"
                                           "\\\"offerPoint\\\":3,\\\"saveDate\\\":\\\"2024/01/02 03:04\\\"}\"]}";
    });
    auto& slot = fixture.gameData().playData[1];
    EXPECT_EQ(slot.level, 8);
    EXPECT_EQ(slot.offerPoint, 3);
    EXPECT_EQ(slot.saveDate, "2024/01/02 03:04");
    EXPECT_EQ(fixture.gameData().TakeLoadNotice(), "");
}

}  // namespace
}  // namespace state

/*
 * Saved JSON is turned into records in two stages. A member of the wrong type, or a number that
 * doesn't fit in 32 bits, throws RecordError and rejects the whole record. A proper integer
 * outside the game's range is merely clamped, and an absent member keeps its default.
 */
#include <gtest/gtest.h>

#include "state/BaseCardData.h"
#include "state/PlayData.h"
#include "state/SavedRecord.h"

namespace state {
namespace {

using Json = nlohmann::ordered_json;

// The value is pasted in as raw JSON, so a case can supply any type; a string needs its own
// quotes.
Json Record(const char* member, const char* valueText) {
    return Json::parse(std::string("{\"") + member + "\":" + valueText + "}");
}

TEST(SavedRecordTest, AMemberThatIsNotA32BitIntegerMakesTheRecordUnreadable) {
    // 4294967301 is 2^32 + 5 and would pass as level 5 if it were cut to 32 bits. -2147483649 is
    // one below the smallest allowed integer.
    const std::pair<const char*, const char*> cases[] = {
        {"level", "true"},           {"level", "3.7"},         {"level", "4294967301"},
        {"level", "1e300"},          {"exp", "\"12\""},        {"hpBonus", "null"},
        {"level", "-2147483649"},    {"monsterCount", "[1,true]"}, {"cardLevel", "[1,2.5]"},
        {"optionCount", "{}"},       {"saveDate", "5"},        {"clearFlag", "[1]"},
    };
    for (const auto& [member, value] : cases) {
        SCOPED_TRACE(std::string(member) + " = " + value);
        EXPECT_THROW(PlayDataFromJson(Record(member, value)), RecordError);
    }
    EXPECT_THROW(PlayDataFromJson(Json::array()), RecordError);
    for (const char* member : {"id", "level", "useCount", "deckInFlag"})
        EXPECT_THROW(BaseCardDataFromJson(Record(member, "1.5")), RecordError) << member;
    EXPECT_THROW(BaseCardDataFromJson(Record("addOptionID", "[4,false]")), RecordError);
    EXPECT_THROW(BaseCardDataFromJson(Record("type", "0")), RecordError);
}

TEST(SavedRecordTest, TheMessageNamesTheRecordAndTheMember) {
    try {
        PlayDataFromJson(Record("exp", "3.7"), "playData2");
        // Without FAIL, a record accepted by mistake would skip the catch block and the test would
        // pass.
        FAIL() << "3.7 was taken as experience";
    } catch (const RecordError& e) {
        EXPECT_STREQ(e.what(), "playData2: exp: expected an integer in the 32-bit range");
    }
}

TEST(SavedRecordTest, NumbersAreClampedToWhatTheGameUses) {
    const struct {
        const char* member;
        const char* value;
        // A pointer to member lets one loop check a different field per row.
        int PlayData::*field;
        int expected;
    } cases[] = {
        {"level", "150", &PlayData::level, kMaxLevel},
        {"level", "2147483647", &PlayData::level, kMaxLevel},
        {"level", "-3", &PlayData::level, 0},
        {"exp", "-5", &PlayData::exp, 0},
        {"hpBonus", "2147483647", &PlayData::hpBonus, kMaxCounter},
        {"deckBonus", "-2147483648", &PlayData::deckBonus, 0},
        {"removeStone", "12", &PlayData::removeStone, 12},
        {"clearFlag", "7", &PlayData::clearFlag, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.value);
        EXPECT_EQ(PlayDataFromJson(Record(c.member, c.value)).*c.field, c.expected);
    }
    const auto card = BaseCardDataFromJson(Json::parse(
        R"({"id":-4,"type":"AxeCard","level":300,"useCount":-1,"deckInFlag":5,"addOptionID":[-1,9999]})"));
    // Level 300, use count -1 and flag 5 are clamped to kMaxLevel, 0 and 1, but the id and the
    // options stay untouched.
    EXPECT_EQ(card, (BaseCardData{-4, "AxeCard", kMaxLevel, 0, 1, {-1, 9999}}))
        << "ids are kept: the rebuild leaves out what has no row";
}

TEST(SavedRecordTest, ListsKeepEveryEntryInItsRangeAndAbsentMembersTheirDefaults) {
    const auto data = PlayDataFromJson(Json::parse(
        R"({"monsterCount":[-1,0,2147483647,-2147483648],"optionCount":[3,-5],"offerItemList":[-9,0,4]})"));
    // Each list has its own range: monsterCount is capped only above, optionCount has a floor of
    // 0, and offerItemList is held between -1 and 1. Entries are changed in place and not dropped,
    // so indexes stay valid.
    EXPECT_EQ(data.monsterCount, (std::vector<int>{-1, 0, kMaxCounter, -2147483648}));
    EXPECT_EQ(data.optionCount, (std::vector<int>{3, 0}));
    EXPECT_EQ(data.offerItemList, (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(data.level, 0);
    // Filled lists alone do not make a slot count as used.
    EXPECT_TRUE(data.IsEmpty());
}

}  // namespace
}  // namespace state

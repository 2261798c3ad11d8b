/*
 * Checks that the shipped settings files can be read and that a wrong value is refused with a
 * message naming the file and the exact member. The broken cases start from a shipped file, change
 * one place through a JSON pointer, write the result back to text and compare the whole error.
 * This keeps the rest of the file valid, so the error can come from that one change. The last
 * tests go through the resources folder and the running service, where the settings are read as
 * the services are added, before any frame.
 */
#include "content/GameSettings.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "content/ContentServices.h"
#include "platform/ContentError.h"
#include "support/TestEngine.h"

namespace content {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

const fs::path kSettings = fs::path(RERAD_SOURCE_DIR) / "resources" / "Settings";

// Read in binary mode, so the text has the same bytes as the file. A file that cannot be opened
// gives an empty text, which then fails to parse as JSON.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parsed again on each call, so a breakage never starts from a document that an earlier case has
// changed.
Json Shipped(const char* name) { return Json::parse(ReadFile(kSettings / name)); }

// The error a settings text gives, or "" when it reads.
template <class Settings>
std::string ErrorOf(const std::string& text, const std::string& file) {
    // Catches ContentError alone. An exception of another type, such as one from the JSON library,
    // is not turned into a message and makes the test fail.
    try {
        Settings::FromText(text, file);
        return "";
    } catch (const platform::ContentError& e) {
        return e.what();
    }
}

// One change to a shipped file: the value at a JSON pointer replaced (or removed when null
// stands for "remove"), and the message it must give.
struct Breakage {
    // An empty pointer stands for the whole document.
    const char* pointer;
    // Being JSON text, a string needs its own quotes inside the literal. The text "null" is
    // something else than nullptr: it keeps the member and gives it a JSON null.
    const char* value;  // JSON text; nullptr removes the member
    const char* error;
};

// Works on its own copy of the document. Removing goes through the parent: for
// /store/catalog/2/itemClass it takes the object at /store/catalog/2 and erases itemClass, so the
// parent must be an object and not a list. An empty pointer replaces the whole document, and any
// other pointer replaces the value it leads to.
std::string Broken(Json json, const Breakage& breakage) {
    const Json::json_pointer at(breakage.pointer);
    if (!breakage.value)
        json[at.parent_pointer()].erase(at.back());
    else if (at.to_string().empty())
        json = Json::parse(breakage.value);
    else
        json[at] = Json::parse(breakage.value);
    return json.dump();
}

TEST(GameSettings, TheShippedSettingsRead) {
    const auto build = BuildSettings::FromText(ReadFile(kSettings / "build.json"), "build.json");
    EXPECT_EQ(build.publisher, "ZiDorWorks");
    EXPECT_EQ(build.productIds.size(), 3u);
    // An empty font is accepted, while an empty product is refused in the cases below.
    EXPECT_TRUE(build.font.empty());
    const auto content = ContentSettings::FromText(ReadFile(kSettings / "content.json"), "content.json");
    EXPECT_EQ(content.expTable[0], 20);
    EXPECT_EQ(content.credits[0].heading, "Music");
    EXPECT_EQ(content.shopItems[1].needPoint[0], 3);
}

TEST(GameSettings, EveryBrokenBuildSettingNamesItsMember) {
    // The publisher becomes part of a file name, so a text with path parts such as "../elsewhere"
    // is refused. A price needs a point with digits after it: "1,99" and "1." both fail. The fill
    // rate is a share from 0 to 1, and 1.5 is reported together with the range it missed.
    const Breakage cases[] = {
        {"", "[]", "build.json: expected an object"},
        {"/publisher", "5", "build.json: publisher: expected text"},
        {"/product", "null", "build.json: product: expected text"},
        {"/product", "\"\"", "build.json: product: expected text, found an empty one"},
        {"/publisher", "\"../elsewhere\"", "build.json: publisher: \"../elsewhere\" cannot be part of a file name"},
        {"/privacyPolicyUrl", "1", "build.json: privacyPolicyUrl: expected text"},
        {"/productIds", "[1]", "build.json: productIds[0]: expected text"},
        {"/productIds", "\"support_small\"", "build.json: productIds: expected a list"},
        {"/supportMail", "{}", "build.json: supportMail: expected text"},
        {"/advertising/bannerUnitId", nullptr, "build.json: advertising.bannerUnitId: missing"},
        {"/advertising", "7", "build.json: advertising: expected an object"},
        {"/font", "false", "build.json: font: expected text"},
        {"/advertising/fillRate", "1.5", "build.json: advertising.fillRate: expected 0 to 1, found 1.5"},
        {"/advertising/loadDelay", "\"1\"", "build.json: advertising.loadDelay: expected a number"},
        {"/store/catalog/0/price", "\"1,99\"",
         "build.json: store.catalog[0].price: \"1,99\" is not a decimal price such as 1.99"},
        {"/store/catalog/1/price", "\"1.\"", "build.json: store.catalog[1].price: \"1.\" is not a decimal price such as 1.99"},
        {"/store/catalog/2/itemClass", nullptr, "build.json: store.catalog[2].itemClass: missing"},
        {"/network/online", "1", "build.json: network.online: expected true or false"},
    };
    // EXPECT_EQ does not stop the loop, so one run shows every case that fails, and the pointer
    // and value added to the output tell which one it was.
    for (const Breakage& breakage : cases)
        EXPECT_EQ(ErrorOf<BuildSettings>(Broken(Shipped("build.json"), breakage), "build.json"), breakage.error)
            << breakage.pointer << " = " << (breakage.value ? breakage.value : "removed");
}

TEST(GameSettings, EveryBrokenContentSettingNamesItsMember) {
    // The large integers must be refused and not cut down to 32 bits. 4294967301 is 2^32 + 5 and
    // would turn into a harmless-looking 5, and 18446744073709551615 is 2^64 - 1 and would turn
    // into -1. 3.7 and 1e300 are numbers but not integers, and true is not taken as 1. An offer
    // reward's id has to equal its position, so 5 at index 1 fails.
    const Breakage cases[] = {
        {"", "[1, 2]", "content.json: expected an object of content settings"},
        {"/credits", "[1]", "content.json: credits[0]: expected an object"},
        {"/credits", "[{\"heading\": 5}]", "content.json: credits[0].heading: expected text"},
        {"/credits/2/names", nullptr, "content.json: credits[2].names: missing"},
        {"/expTable", nullptr, "content.json: expTable: missing"},
        {"/rewardedDeckSlotCap", "-1", "content.json: rewardedDeckSlotCap: expected at least 0, found -1"},
        {"/rewardedDeckSlotCap", "\"10\"", "content.json: rewardedDeckSlotCap: expected an integer"},
        {"/expTable/3", "1099511627776",
         "content.json: expTable[3]: expected an integer, found one outside the 32-bit range"},
        {"/expTable/3", "18446744073709551615",
         "content.json: expTable[3]: expected an integer, found one outside the 32-bit range"},
        {"/expTable/0", "-5", "content.json: expTable[0]: expected at least 1, found -5"},
        {"/expTable/0", "true", "content.json: expTable[0]: expected an integer"},
        {"/expTable/0", "3.7", "content.json: expTable[0]: expected an integer"},
        {"/expTable/0", "1e300", "content.json: expTable[0]: expected an integer"},
        {"/expTable", "[1, 2]", "content.json: expTable: expected 100 entries, found 2"},
        {"/initialProfile/deckBonus", "4294967301",
         "content.json: initialProfile.deckBonus: expected an integer, found one outside the 32-bit range"},
        {"/initialProfile/fire", "-1", "content.json: initialProfile.fire: expected at least 0, found -1"},
        {"/initialProfile/monsterCount/4", "0",
         "content.json: initialProfile.monsterCount[4]: expected at most -1, found 0"},
        {"/initialProfile/offerItemList/0", "2",
         "content.json: initialProfile.offerItemList[0]: expected -1 to 1, found 2"},
        {"/shopItems/0/needPoint", "[1, 2, 3]", "content.json: shopItems[0].needPoint: expected 4 entries, found 3"},
        {"/shopItems/0/itemType", "\"MonsterCard\"",
         "content.json: shopItems[0].itemType: \"MonsterCard\" is not known"},
        {"/offerRewards/1/id", "5", "content.json: offerRewards[1].id: expected 1, found 5"},
        {"/offerRewards/0/operation", "\"Unknown\"",
         "content.json: offerRewards[0].operation: \"Unknown\" is not known"},
        {"/dungeonNodes/0/node", "\"Cave\"", "content.json: dungeonNodes[0].node: \"Cave\" is not known"},
        {"/narration", "[]", "content.json: narration: needs chapter 0, the opening"},
        {"/narration/0/1", "[]", "content.json: narration[0][1]: expected text"},
        {"/endingLines", "[\"一行\"]", "content.json: endingLines: expected 10 entries, found 1"},
        {"/tutorialTopics/0", "\"\"", "content.json: tutorialTopics[0]: expected text, found an empty one"},
    };
    for (const Breakage& breakage : cases)
        EXPECT_EQ(ErrorOf<ContentSettings>(Broken(Shipped("content.json"), breakage), "content.json"), breakage.error)
            << breakage.pointer << " = " << (breakage.value ? breakage.value : "removed");
}

TEST(GameSettings, TextThatIsNotJsonOrNestsTooDeeplyIsRefused) {
    // 100000 nested lists are far beyond the limit of 64 levels. The text must end in a normal
    // error and not use up the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The byte 0xff cannot occur in UTF-8, so the third text is refused even though its brackets
    // and quotes match.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "content.json: not valid JSON"},
        {"", "content.json: not valid JSON"},
        {"{\"expTable\": \"\xff\"}", "content.json: not valid JSON"},
        {deep, "content.json: nested deeper than 64 levels"},
    };
    for (const auto& [text, error] : cases) {
        // Searching backwards from position 0 finds the text only at the very start, so the
        // message may go on with details after it. The output shows just the first 20 characters,
        // which keeps the deep text out of the log.
        EXPECT_EQ(ErrorOf<ContentSettings>(text, "content.json").rfind(error, 0), 0u) << text.substr(0, 20);
        EXPECT_EQ(ErrorOf<BuildSettings>(text, "content.json").rfind(error, 0), 0u) << text.substr(0, 20);
    }
}

// The service reads both files as it is added, so a broken one stops the start-up there.
TEST(GameSettings, TheServiceStopsTheStartWithTheFileAndTheMember) {
    testing_support::TempDir resources;
    // copy_file does not create folders, so Settings has to exist before the files are put in it.
    fs::create_directories(resources.path() / "Settings");
    fs::copy_file(kSettings / "build.json", resources.path() / "Settings" / "build.json");
    Json content = Shipped("content.json");
    content["credits"][0]["heading"] = 5;
    // The temporary stream is closed at the end of this statement, so the broken file is complete
    // before the engine and the services start.
    std::ofstream(resources.path() / "Settings" / "content.json") << content.dump();
    testing_support::TestEngine test(resources.path());
    try {
        AddContentServices(test.engine->PersistentRoot());
        FAIL() << "a broken setting was accepted";
    } catch (const platform::ContentError& e) {
        // Here the message begins with the full path of the file, since the service read it from
        // disk. The cases above pass a bare file name to FromText and get that name back.
        EXPECT_EQ(std::string(e.what()),
                  (resources.path() / "Settings" / "content.json").string() + ": credits[0].heading: expected text");
    }
}

TEST(GameSettings, AMissingResourcesFolderIsNamedAsSuch) {
    // The error must name the folder itself. A message about build.json would hide that the whole
    // folder is not there.
    const platform::Resources resources("/nonexistent/rerad-resources");
    try {
        BuildSettings::Load(resources);
        FAIL() << "a missing folder was accepted";
    } catch (const platform::ContentError& e) {
        EXPECT_EQ(std::string(e.what()), "/nonexistent/rerad-resources: the resources folder is missing");
    }
}

TEST(GameSettings, EveryScreenFindsTheRunningSettings) {
    testing_support::TestEngine test;
    AddContentServices(test.engine->PersistentRoot());
    // No frame has run yet: Current() must work as soon as the services have been added.
    EXPECT_EQ(GameSettings::Current().build.product, "rerad");
    EXPECT_EQ(GameSettings::Current().content.endingLines.size(), 10u);
}

}  // namespace
}  // namespace content

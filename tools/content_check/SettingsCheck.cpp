/*
 * Checks the content settings in two stages: Run loads and parses the text, stopping at the first
 * failure, then passes the members that are present to their checks. Those checks can go on after
 * a problem, so one run may report many. Lengths and ids are judged against the row counts in
 * TableSummary, and offerRewards sets the length one profile list needs. Add searches the raw text
 * for a line number, so text must be filled before a check calls it.
 */
#include "SettingsCheck.h"

#include <set>
#include <vector>

#include "platform/Resources.h"

namespace content_check {

namespace {

constexpr int kLevels = 100;
constexpr int kLastBoss = 81;
constexpr int kEndingLines = 10;

const std::vector<std::string> kMembers = {"expTable",     "initialProfile", "shopItems", "offerRewards",
                                           "dungeonNodes", "tutorialTopics", "narration", "endingLines",
                                           "credits"};
// Compared by position in CheckTexts, so the order and the repeated headings both count; the size
// of this list is also the number of credits required.
const std::vector<std::string> kCreditHeadings = {
    "Music",           "Music",         "Music",        "Music",          "Sound Effect",        "Character Graphics",
    "Monster Graphics", "Icon Graphics", "Item Graphics", "Background Graphics", "Main Image",     "Battle Effects",
    "Battle Effects",  "Nobel System",  "Game Engine",  "Scenario",       "Planning & Design"};
const std::set<std::string> kRewardOperations = {"GetDeckSlot", "GethpBonus",  "GetCapture", "GetSilverAxe",
                                                 "GetGoldenAxe", "NumachiTest", "AkukanTest", "Test"};
const std::set<std::string> kNodeKinds = {"DungeonNode", "lastDungeonNode", "dragonDungeon"};
const std::vector<std::string> kProfileNumbers = {"offerPoint", "deckBonus", "removeStone", "fire", "water", "wind", "earth"};

// True for signed and unsigned integers alike, but false for a number written as 3.0, which the
// JSON library stores as floating point.
bool IsInt(const nlohmann::ordered_json& value) { return value.is_number_integer(); }

}  // namespace

SettingsCheck::SettingsCheck(const platform::Resources& resources, const TableSummary& tables, ProblemList& problems)
    : resources(resources), tables(tables), problems(problems), file(resources.TextFile(kPath).string()) {}

// JSON values carry no line numbers, so a problem points at the line naming its member.
void SettingsCheck::Add(const std::string& member, const std::string& message) {
    int line = 1;
    const std::size_t at = text.find("\"" + member + "\"");
    if (at != std::string::npos)
        for (std::size_t k = 0; k < at; ++k) line += text[k] == '\n';
    problems.Add(file, line, member + ": " + message);
}

void SettingsCheck::Run() {
    const std::optional<std::string> loaded = resources.LoadText(kPath);
    if (!loaded) {
        problems.Add(file, 0, "content settings are missing");
        return;
    }
    text = *loaded;
    Json settings;
    try {
        settings = Json::parse(text);
    } catch (const Json::parse_error& error) {
        problems.Add(file, 0, std::string("not JSON: ") + error.what());
        return;
    }
    if (!settings.is_object()) {
        problems.Add(file, 1, "content settings must be one JSON object");
        return;
    }
    CheckMembers(settings);
    if (settings.contains("expTable")) CheckExpTable(settings["expTable"]);
    // Falls to 0 when the member is missing or not an array. offerItemList is then held to no
    // minimum length, and the problem is reported against offerRewards alone.
    const int rewards = settings.contains("offerRewards") && settings["offerRewards"].is_array()
                            ? static_cast<int>(settings["offerRewards"].size())
                            : 0;
    if (settings.contains("initialProfile")) CheckProfile(settings["initialProfile"], rewards);
    if (settings.contains("shopItems")) CheckShop(settings["shopItems"]);
    if (settings.contains("offerRewards")) CheckRewards(settings["offerRewards"]);
    if (settings.contains("dungeonNodes")) CheckNodes(settings["dungeonNodes"]);
    CheckTexts(settings);
}

void SettingsCheck::CheckMembers(const Json& settings) {
    for (const std::string& member : kMembers)
        if (!settings.contains(member)) problems.Add(file, 1, "member \"" + member + "\" is missing");
    // The other direction: a misspelled member shows up twice, as missing under its right name and
    // as unknown under the one written.
    for (const auto& [member, value] : settings.items()) {
        bool known = false;
        for (const std::string& expected : kMembers) known = known || expected == member;
        if (!known) Add(member, "not a member of the content settings");
    }
}

// Returns whether the value is an array of integers alone. Callers stop on false, because their
// length tests and get calls rely on it. Only the first wrong entry is reported, and an empty
// array passes.
bool SettingsCheck::IntList(const Json& value, const std::string& name) {
    if (!value.is_array()) {
        Add(name, "must be an array of integers");
        return false;
    }
    for (const Json& item : value)
        if (!IsInt(item)) {
            Add(name, "holds " + item.dump() + ", not an integer");
            return false;
        }
    return true;
}

void SettingsCheck::CheckExpTable(const Json& table) {
    if (!IntList(table, "expTable")) return;
    if (table.size() != kLevels) Add("expTable", "has " + std::to_string(table.size()) + " entries, needs 100 (levels 0 to 99)");
    for (std::size_t level = 0; level < table.size(); ++level)
        if (table[level].get<long long>() <= 0)
            Add("expTable", "entry " + std::to_string(level) + " must be above 0 (a level would never end)");
}

void SettingsCheck::CheckProfile(const Json& profile, int rewards) {
    if (!profile.is_object()) {
        Add("initialProfile", "must be an object");
        return;
    }
    struct ListNeed {
        const char* name;
        int length;
        const char* what;
    };
    // The lists must reach the last boss id even when the card table is shorter: with 60 cards the
    // length needed is max(60, 82) = 82, so that index 81 exists.
    const int monsterIds = std::max(tables.monsterCards, kLastBoss + 1);
    // Each length is a minimum, so a longer list passes. eventFlagList has 0: it must be there and
    // hold integers, but may be empty.
    const std::vector<ListNeed> lists = {
        {"monsterCount", monsterIds, "every monster card id and at least id 81"},
        {"cardStack", monsterIds, "every monster card id"},
        {"cardLevel", tables.LongestCardTable(), "every card id"},
        {"offerItemList", rewards, "every offering reward"},
        {"eventFlagList", 0, ""},
        {"battleItemGetFlag", tables.battleItems, "every battle item"},
        {"fieldItemGetFlag", tables.fieldItems, "every field item"},
        {"optionCount", tables.crystals, "every crystal"},
    };
    for (const ListNeed& need : lists) {
        if (!profile.contains(need.name)) {
            Add("initialProfile", std::string("list \"") + need.name + "\" is missing");
            continue;
        }
        const Json& list = profile[need.name];
        if (!IntList(list, need.name)) continue;
        if (static_cast<int>(list.size()) < need.length)
            Add(need.name, "has " + std::to_string(list.size()) + " entries, needs " + std::to_string(need.length) +
                               " (" + need.what + ")");
    }
    // This runs even if the loop above refused the list, so the array and each entry are tested
    // for their type again. The first entry of 0 or more ends it, one problem being enough.
    if (profile.contains("monsterCount") && profile["monsterCount"].is_array())
        for (const Json& count : profile["monsterCount"])
            if (IsInt(count) && count.get<int>() >= 0) {
                Add("monsterCount", "a new profile has captured nothing: every entry must be negative");
                break;
            }
    for (const std::string& number : kProfileNumbers)
        if (!profile.contains(number) || !IsInt(profile[number]))
            Add("initialProfile", "\"" + number + "\" must be an integer");
}

void SettingsCheck::CheckShop(const Json& shop) {
    if (!shop.is_array()) return Add("shopItems", "must be an array");
    for (const Json& entry : shop) {
        const std::string type = entry.value("itemType", "");
        // size is both the verdict on the type and the upper bound for itemID; -1 marks an unknown
        // type, so a known type whose table has 0 rows is not mistaken for one.
        const int size = type == "BattleItemCard" ? tables.battleItems : type == "FieldItemCard" ? tables.fieldItems : -1;
        if (size < 0) {
            Add("shopItems", "itemType \"" + type + "\" is neither BattleItemCard nor FieldItemCard");
            continue;
        }
        // The tests run left to right, so itemID is read only once it is known to be an integer.
        // With 12 battle items, ids 0 to 11 pass and 12 is refused.
        if (!entry.contains("itemID") || !IsInt(entry["itemID"]) || entry["itemID"].get<int>() < 0 ||
            entry["itemID"].get<int>() >= size)
            Add("shopItems", "entry " + entry.dump() + " names no " + type);
        // A missing needPoint becomes a null value, which is no array and so fails like a wrong
        // one. Having priced in the loop condition stops at the first bad price.
        const Json price = entry.value("needPoint", Json());
        bool priced = price.is_array() && price.size() == 4;
        for (std::size_t k = 0; priced && k < 4; ++k) priced = IsInt(price[k]) && price[k].get<int>() >= 0;
        if (!priced) Add("shopItems", "entry " + entry.dump() + " needs needPoint: four prices of 0 or more");
    }
}

void SettingsCheck::CheckRewards(const Json& rewards) {
    if (!rewards.is_array()) return Add("offerRewards", "must be an array");
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        const Json& entry = rewards[k];
        // An id must equal its position, which rules out gaps, repeats and reordering: ids 0, 2, 1
        // give two problems, for entries 1 and 2.
        if (!entry.contains("id") || !IsInt(entry["id"]) || entry["id"].get<int>() != static_cast<int>(k))
            Add("offerRewards", "entry " + std::to_string(k) + " must have id " + std::to_string(k));
        if (!kRewardOperations.count(entry.value("operation", "")))
            Add("offerRewards", "entry " + std::to_string(k) + " has no known operation");
        if (!entry.contains("needNum") || !IsInt(entry["needNum"]) || entry["needNum"].get<int>() < 0)
            Add("offerRewards", "entry " + std::to_string(k) + " needs a needNum of 0 or more");
    }
}

void SettingsCheck::CheckNodes(const Json& nodes) {
    if (!nodes.is_array()) return Add("dungeonNodes", "must be an array");
    for (const Json& node : nodes) {
        if (!node.contains("dungeonID") || !IsInt(node["dungeonID"]) || node["dungeonID"].get<int>() < 0)
            Add("dungeonNodes", "node " + node.dump() + " needs a dungeonID of 0 or more");
        if (!node.contains("needOfferPoint") || !IsInt(node["needOfferPoint"]) || node["needOfferPoint"].get<int>() < 0)
            Add("dungeonNodes", "node " + node.dump() + " needs a needOfferPoint of 0 or more");
        if (!kNodeKinds.count(node.value("node", "")))
            Add("dungeonNodes", "node " + node.dump() + " is not DungeonNode, lastDungeonNode or dragonDungeon");
    }
}

void SettingsCheck::CheckTexts(const Json& settings) {
    // Once good is false, the && keeps get from being called on an entry that is not text. One
    // problem covers the whole list, and an empty array passes.
    auto strings = [&](const Json& value, const std::string& name) {
        bool good = value.is_array();
        for (const Json& item : value) good = good && item.is_string() && !item.get<std::string>().empty();
        if (!good) Add(name, "must be an array of texts, none empty");
        return good;
    };
    if (settings.contains("tutorialTopics")) strings(settings["tutorialTopics"], "tutorialTopics");
    if (settings.contains("narration")) {
        const Json& chapters = settings["narration"];
        if (!chapters.is_array() || chapters.empty()) Add("narration", "needs chapter 0, the opening");
        else
            for (const Json& chapter : chapters) strings(chapter, "narration");
    }
    // The count is judged only after the entries have passed, so a malformed list gives one
    // problem, not two.
    if (settings.contains("endingLines") && strings(settings["endingLines"], "endingLines") &&
        settings["endingLines"].size() != kEndingLines)
        Add("endingLines", "has " + std::to_string(settings["endingLines"].size()) + " lines, needs 10");
    if (!settings.contains("credits")) return;
    const Json& credits = settings["credits"];
    // The size must match before the loop below, which indexes kCreditHeadings with the same k.
    if (!credits.is_array() || credits.size() != kCreditHeadings.size())
        return Add("credits", "needs the 17 entries of the credit roll");
    for (std::size_t k = 0; k < credits.size(); ++k) {
        if (credits[k].value("heading", "") != kCreditHeadings[k])
            Add("credits", "entry " + std::to_string(k) + " must have the heading \"" + kCreditHeadings[k] + "\"");
        if (credits[k].value("names", "").empty()) Add("credits", "entry " + std::to_string(k) + " has no names");
    }
}

}  // namespace content_check

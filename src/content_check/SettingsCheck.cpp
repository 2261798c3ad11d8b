/*
 * Checks the content settings in stages: load the text, parse it as JSON, report unknown members,
 * read it into typed settings, then compare those with the table sizes and the credit headings. A
 * failure to load, parse or read is recorded and ends the run, because the later stages need its
 * result. Unknown members and the findings of the last stage only add up in the shared problem
 * list. The loaded text stays in a field, since each finding on a member is placed by searching
 * it.
 */
#include "content_check/SettingsCheck.h"

#include <algorithm>
#include <vector>

#include "platform/ContentError.h"
#include "platform/JsonText.h"
#include "platform/Resources.h"

namespace content_check {

namespace {

using content::ContentSettings;

constexpr int kLastBoss = 81;

// Compared by position, so the repeated headings are separate entries and their order matters; the
// credits need all 18.
const std::vector<std::string> kCreditHeadings = {"Music",
                                                  "Music",
                                                  "Music",
                                                  "Music",
                                                  "Sound Effect",
                                                  "Character Graphics",
                                                  "Monster Graphics",
                                                  "Icon Graphics",
                                                  "Item Graphics",
                                                  "Background Graphics",
                                                  "Main Image",
                                                  "Battle Effects",
                                                  "Battle Effects",
                                                  "Nobel System",
                                                  "Game Engine",
                                                  "Scenario",
                                                  "Planning & Design",
                                                  "Libraries & Tools"};

bool IsMember(const std::string& name) {
    const auto& known = ContentSettings::MemberNames();
    return std::find(known.begin(), known.end(), name) != known.end();
}

}  // namespace

// Resources, tables and problems are held by reference and must outlive this object.
SettingsCheck::SettingsCheck(const platform::Resources& resources, const TableSummary& tables, ProblemList& problems)
    : resources(resources),
      tables(tables),
      problems(problems),
      file(resources.TextFile(ContentSettings::kPath).string()) {}

int SettingsCheck::LineOf(const std::string& member) const {
    // The quotes keep a name from matching inside a longer one. The first match in the text wins.
    const std::size_t at = text.find("\"" + member + "\"");
    if (at == std::string::npos) return 1;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

void SettingsCheck::Add(const std::string& member, const std::string& message) {
    problems.Add(file, LineOf(member), member + ": " + message);
}

void SettingsCheck::Run() {
    const std::optional<std::string> loaded = resources.LoadText(ContentSettings::kPath);
    if (!loaded) {
        problems.Add(file, 0, "content settings are missing");
        return;
    }
    // Must be set before the first call to Add, because LineOf searches this text.
    text = *loaded;
    try {
        CheckUnknownMembers(platform::ParseJsonText(text));
    } catch (const platform::JsonTextError& error) {
        problems.Add(file, 0, error.what());
        return;
    }
    ContentSettings settings;
    try {
        settings = ContentSettings::FromText(text, file);
    } catch (const platform::ContentError& error) {
        // "<file>: <member path>: <reason>", placed on the line of the path's first member.
        const std::string message = std::string(error.what()).substr(file.size() + 2);
        const std::string member = message.substr(0, message.find_first_of(".[:"));
        problems.Add(file, IsMember(member) ? LineOf(member) : 0, message);
        return;
    }
    // The number of rewards comes from these same settings, not from the tables.
    CheckProfile(settings.initialProfile, static_cast<int>(settings.offerRewards.size()));
    CheckShop(settings.shopItems);
    CheckCredits(settings.credits);
}

// The game ignores members it does not know, which hides a misspelt one.
void SettingsCheck::CheckUnknownMembers(const nlohmann::ordered_json& settings) {
    // Any other JSON value has no member names to check; Run still passes the text on to the typed
    // read.
    if (!settings.is_object()) return;
    for (const auto& [member, value] : settings.items())
        if (!IsMember(member)) Add(member, "not a member of the content settings");
}

void SettingsCheck::CheckProfile(const ContentSettings::InitialProfile& profile, int rewards) {
    struct ListNeed {
        const char* name;
        const std::vector<int>& list;
        int length;
        const char* what;
    };
    // Lists are indexed from 0, so id 81 needs 82 entries. With 60 monster cards this gives 82,
    // with 100 it gives 100.
    const int monsterIds = std::max(tables.monsterCards, kLastBoss + 1);
    const std::vector<ListNeed> lists = {
        {"monsterCount", profile.monsterCount, monsterIds, "every monster card id and at least id 81"},
        {"cardStack", profile.cardStack, monsterIds, "every monster card id"},
        {"cardLevel", profile.cardLevel, tables.LongestCardTable(), "every card id"},
        {"offerItemList", profile.offerItemList, rewards, "every offering reward"},
        {"battleItemGetFlag", profile.battleItemGetFlag, tables.battleItems, "every battle item"},
        {"fieldItemGetFlag", profile.fieldItemGetFlag, tables.fieldItems, "every field item"},
        {"optionCount", profile.optionCount, tables.crystals, "every crystal"},
    };
    // Only a shortfall is reported; a list longer than its need passes.
    for (const ListNeed& need : lists)
        if (static_cast<int>(need.list.size()) < need.length)
            Add(need.name, "has " + std::to_string(need.list.size()) + " entries, needs " +
                               std::to_string(need.length) + " (" + need.what + ")");
}

void SettingsCheck::CheckShop(const std::vector<ContentSettings::ShopItem>& shop) {
    for (std::size_t k = 0; k < shop.size(); ++k) {
        // Every kind other than BattleItem is measured against the field items.
        const int size = shop[k].itemType == content::CardKind::BattleItem ? tables.battleItems : tables.fieldItems;
        // With 12 items the last id is 11, so 12 is reported. A table that could not be read has
        // size 0, so even id 0 is reported then.
        if (shop[k].itemID >= size)
            Add("shopItems", "entry " + std::to_string(k) + ": itemID " + std::to_string(shop[k].itemID) +
                                 " names no " + std::string(content::CardKindText(shop[k].itemType)));
    }
}

void SettingsCheck::CheckCredits(const std::vector<ContentSettings::Credit>& credits) {
    // Returning here also keeps the loop below within both lists.
    if (credits.size() != kCreditHeadings.size()) return Add("credits", "needs the " + std::to_string(kCreditHeadings.size()) + " entries of the credit roll");
    for (std::size_t k = 0; k < credits.size(); ++k)
        if (credits[k].heading != kCreditHeadings[k])
            Add("credits", "entry " + std::to_string(k) + " must have the heading \"" + kCreditHeadings[k] + "\"");
}

}  // namespace content_check

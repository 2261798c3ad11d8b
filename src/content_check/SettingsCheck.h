#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "content_check/ProblemList.h"
#include "content_check/TableSummary.h"
#include "content/GameSettings.h"

namespace platform {
class Resources;
}

namespace content_check {

// Settings/content.json: first read exactly as the game reads it (types, ranges, members),
// then judged against the tables: lists long enough for every id they are indexed by, shop
// entries that name a card, and the credit roll's headings.
class SettingsCheck {
public:
    SettingsCheck(const platform::Resources& resources, const TableSummary& tables, ProblemList& problems);

    void Run();

private:
    void CheckUnknownMembers(const nlohmann::ordered_json& settings);
    void CheckProfile(const content::ContentSettings::InitialProfile& profile, int rewards);
    void CheckShop(const std::vector<content::ContentSettings::ShopItem>& shop);
    void CheckCredits(const std::vector<content::ContentSettings::Credit>& credits);

    // The line that names a member (JSON values carry no line numbers); 1 when none does.
    int LineOf(const std::string& member) const;
    void Add(const std::string& member, const std::string& message);

    const platform::Resources& resources;
    const TableSummary& tables;
    ProblemList& problems;
    std::string file;
    std::string text;
};

}  // namespace content_check

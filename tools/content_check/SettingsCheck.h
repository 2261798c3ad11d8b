/*
 * Declares the checker of one JSON settings document, built with the resources to read it from,
 * the table counts to judge it by and the list to report to; Run drives the private checks.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "ProblemList.h"
#include "TableSummary.h"

namespace platform {
class Resources;
}

namespace content_check {

// Settings/content.json: its members, and lists long enough for every id they are indexed by.
class SettingsCheck {
public:
    SettingsCheck(const platform::Resources& resources, const TableSummary& tables, ProblemList& problems);

    void Run();

    static constexpr const char* kPath = "Settings/content";

private:
    using Json = nlohmann::ordered_json;

    void CheckMembers(const Json& settings);
    void CheckExpTable(const Json& table);
    void CheckProfile(const Json& profile, int rewards);
    void CheckShop(const Json& shop);
    void CheckRewards(const Json& rewards);
    void CheckNodes(const Json& nodes);
    void CheckTexts(const Json& settings);

    bool IntList(const Json& value, const std::string& name);
    void Add(const std::string& member, const std::string& message);

    // These three are held by reference and must outlive the checker.
    const platform::Resources& resources;
    const TableSummary& tables;
    ProblemList& problems;
    std::string file;
    // The raw text as loaded, kept for finding line numbers after parsing.
    std::string text;
};

}  // namespace content_check

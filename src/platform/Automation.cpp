/*
 * Looks up operations and state providers by name and calls them on request. State is never
 * cached: each query runs the providers again. The full and run-only reports walk a sorted map, so
 * their keys come out in the same order whatever the order of registration.
 */
#include "platform/Automation.h"

#include <algorithm>

namespace platform {

namespace {

// Edits (insert, delete, replace) from a to b, byte by byte.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    // After pass i, row[j] is the distance from the first i bytes of a to the first j of b.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before being overwritten, as the next column needs it as its diagonal; this
            // lets one row replace a full table.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Without a dot, find returns npos and the whole name counts as the service.
std::string ServiceOf(const std::string& name) { return name.substr(0, name.find('.')); }

}  // namespace

std::vector<std::string> Automation::CloseMatches(const std::string& name) const {
    std::vector<std::string> matches;
    for (auto& [known, op] : operations)
        if (EditDistance(known, name) <= 3 || ServiceOf(known) == ServiceOf(name)) matches.push_back(known);
    return matches;
}

bool Automation::Call(const std::string& name) const {
    auto it = operations.find(name);
    if (it == operations.end()) return false;
    if (callObserver) callObserver(name);
    it->second();
    return true;
}

nlohmann::ordered_json Automation::State() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (auto& [key, provider] : states) out[key] = provider();
    return out;
}

nlohmann::ordered_json Automation::RunState() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // Device providers are skipped without being called.
    for (auto& [key, provider] : states)
        if (!deviceStates.count(key)) out[key] = provider();
    return out;
}

nlohmann::ordered_json Automation::State(const std::string& key) const {
    const auto it = states.find(key);
    return it == states.end() ? nlohmann::ordered_json() : it->second();
}

}  // namespace platform

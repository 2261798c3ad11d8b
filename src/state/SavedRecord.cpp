/*
 * Copies members of one JSON object into the caller's fields, checking types on the way. Each Read
 * looks the member up, returns early if it is absent, and otherwise converts it or ends in Fail,
 * which throws with the record and member named.
 */
#include "state/SavedRecord.h"

#include <algorithm>

#include "platform/JsonText.h"

namespace state {

// The JSON is held by reference and must outlive this object. The message uses this->what because
// the parameter has already been moved from.
SavedRecord::SavedRecord(const nlohmann::ordered_json& json, std::string what) : json(json), what(std::move(what)) {
    if (!json.is_object()) throw RecordError(this->what + ": expected an object");
}

void SavedRecord::Fail(const char* member, const std::string& reason) const {
    throw RecordError(what + ": " + member + ": " + reason);
}

void SavedRecord::Read(const char* member, int& field, int min, int max) const {
    const auto found = json.find(member);
    if (found == json.end()) return;
    const auto number = platform::Int32Of(*found);
    if (!number) Fail(member, "expected an integer in the 32-bit range");
    // With a range of 0 to 99, a saved 150 becomes 99. The range needs min <= max, as std::clamp
    // requires.
    field = std::clamp(*number, min, max);
}

void SavedRecord::Read(const char* member, std::vector<int>& field, int min, int max) const {
    const auto found = json.find(member);
    if (found == json.end()) return;
    if (!found->is_array()) Fail(member, "expected a list");
    // Entries are gathered aside, so a bad one throws before the caller's list has changed.
    std::vector<int> entries;
    entries.reserve(found->size());
    for (const auto& entry : *found) {
        const auto number = platform::Int32Of(entry);
        if (!number) Fail(member, "expected a list of integers in the 32-bit range");
        entries.push_back(std::clamp(*number, min, max));
    }
    field = std::move(entries);
}

void SavedRecord::Read(const char* member, std::string& field) const {
    const auto found = json.find(member);
    if (found == json.end()) return;
    if (!found->is_string()) Fail(member, "expected text");
    field = found->get<std::string>();
}

}  // namespace state

#pragma once

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace state {

// A saved record that cannot be used as it stands: the file counts as unreadable.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The highest level a run reaches, and the bound of every counter a save holds: far above
// what play gives, low enough that the sums built from them (max HP, deck limit) cannot
// overflow.
constexpr int kMaxLevel = 99;
constexpr int kMaxCounter = 9'999'999;

// Reads the members of one saved record strictly. A member present with another type, or an
// integer that is not a JSON integer in the 32-bit range, throws RecordError naming it; an
// absent member keeps the field's value; an integer outside the member's range is clamped
// into it, since a hand-edited number is still the player's number.
class SavedRecord {
public:
    // Throws RecordError when `json` is not an object; `what` names the record in messages.
    SavedRecord(const nlohmann::ordered_json& json, std::string what);

    void Read(const char* member, int& field, int min, int max) const;
    // Each entry is clamped like a single number.
    void Read(const char* member, std::vector<int>& field, int min = INT_MIN, int max = INT_MAX) const;
    void Read(const char* member, std::string& field) const;

private:
    [[noreturn]] void Fail(const char* member, const std::string& reason) const;

    const nlohmann::ordered_json& json;
    std::string what;
};

}  // namespace state

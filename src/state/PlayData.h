#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/GameSettings.h"

namespace state {

// The profile, in the one shape the game keeps it: GameData's live profile and each save
// slot's record. It is the initial profile of the content settings (what a new game starts
// from) plus the run's numbers and the slot's summary (clearFlag, saveDate). An empty saveDate
// marks a slot that was never saved.
struct PlayData : content::ContentSettings::InitialProfile {
    int level = 0;
    int exp = 0;
    int hpBonus = 0;
    int clearFlag = 0;
    std::string saveDate;

    bool IsEmpty() const { return saveDate.empty(); }
    bool operator==(const PlayData&) const = default;
};

// The members in the order the save file lays them out (one list of members drives writing,
// reading and GameData's `state`).
nlohmann::ordered_json ToJson(const PlayData& data);
// Absent members keep their defaults and numbers are clamped to what the game uses; a member
// of another type, or a number that is not a 32-bit JSON integer, throws RecordError
// ("<what>: level: expected an integer in the 32-bit range").
PlayData PlayDataFromJson(const nlohmann::ordered_json& json, const std::string& what = "slot record");

}  // namespace state

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace state {

// One save slot's summary and profile. An empty saveDate marks a slot that was never saved.
struct PlayData {
    int level = 0;
    int exp = 0;
    int hpBonus = 0;
    int deckBonus = 0;
    int fire = 0;
    int water = 0;
    int wind = 0;
    int earth = 0;
    int offerPoint = 0;
    int removeStone = 0;
    std::vector<int> monsterCount;
    std::vector<int> cardStack;
    std::vector<int> cardLevel;
    std::vector<int> offerItemList;
    std::vector<int> eventFlagList;
    std::vector<int> battleItemGetFlag;
    std::vector<int> fieldItemGetFlag;
    std::vector<int> optionCount;
    int clearFlag = 0;
    std::string saveDate;

    bool IsEmpty() const { return saveDate.empty(); }
    bool operator==(const PlayData&) const = default;
};

// Members in declaration order, as the save file lays them out.
nlohmann::ordered_json ToJson(const PlayData& data);
// Absent members keep their defaults and numbers are clamped to what the game uses; a member
// of another type, or a number that is not a 32-bit JSON integer, throws RecordError
// ("<what>: level: expected an integer in the 32-bit range").
PlayData PlayDataFromJson(const nlohmann::ordered_json& json, const std::string& what = "slot record");

}  // namespace state

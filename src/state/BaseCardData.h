#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace state {

// One card as the save keeps it: enough to rebuild the live card from its table row.
struct BaseCardData {
    BaseCardData() = default;
    BaseCardData(int id, std::string type, int level, int useCount, int deckInFlag, const std::vector<int>& addOptionID);

    int id = 0;
    std::string type;
    int level = 0;
    int useCount = 0;
    int deckInFlag = 0;
    std::vector<int> addOptionID;

    bool operator==(const BaseCardData&) const = default;
};

// Members in declaration order, as the save file lays them out.
nlohmann::ordered_json ToJson(const BaseCardData& card);
// Read as strictly as a slot record (see PlayDataFromJson); the id and the crystals are kept
// as they are, and the card rebuild leaves out what has no table row.
BaseCardData BaseCardDataFromJson(const nlohmann::ordered_json& json, const std::string& what = "saved card");

}  // namespace state

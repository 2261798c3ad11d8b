#pragma once

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

namespace state {

// The content values the profile and the run start from ("Settings/content": "expTable" and
// "initialProfile").
struct ProfileSettings {
    static constexpr int kLevels = 100;
    static constexpr const char* kPath = "Settings/content";

    std::array<int, kLevels> expTable{};

    std::vector<int> monsterCount;
    std::vector<int> cardStack;
    std::vector<int> cardLevel;
    std::vector<int> offerItemList;
    std::vector<int> eventFlagList;
    std::vector<int> battleItemGetFlag;
    std::vector<int> fieldItemGetFlag;
    std::vector<int> optionCount;
    int offerPoint = 0;
    int deckBonus = 0;
    int removeStone = 0;
    int fire = 0;
    int water = 0;
    int wind = 0;
    int earth = 0;

    // Throws platform::ContentError naming the member when the settings break their shape:
    // the game cannot run without a full experience table or the profile lists.
    static ProfileSettings FromJson(const nlohmann::ordered_json& content);
};

}  // namespace state

#pragma once

#include <string>
#include <vector>

namespace content_check {

// What the map and settings checks need to know about the tables: their sizes and the
// names that decide what a map cell may refer to. Sizes are 0 for a table that could not be read.
struct TableSummary {
    int crystals = 0;
    int monsters = 0;
    int monsterCards = 0;
    int battleItems = 0;
    int fieldItems = 0;
    int actionCards = 0;
    int axes = 0;
    std::vector<std::string> monsterNames;  // in id order
    std::vector<std::string> talkNames;

    // The talk name that marks a talk row no card may use.
    static constexpr const char* kUnusedTalk = "未使用";

    int LongestCardTable() const;
};

}  // namespace content_check

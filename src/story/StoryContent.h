#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace story {

struct CreditEntry {
    std::string heading;
    std::string names;
};

// The story's texts from "Settings/content": the narration chapters (chapter 0 is the
// opening), the ten lines of the ending narration and the seventeen credit roll entries.
struct StoryContent {
    static constexpr const char* kPath = "Settings/content";
    static constexpr std::size_t kEndingLines = 10;
    static constexpr std::size_t kCreditEntries = 17;

    std::vector<std::vector<std::string>> narration;
    std::vector<std::string> endingLines;
    std::vector<CreditEntry> credits;

    // Throws platform::ContentError naming the member when the texts break their shape.
    static StoryContent FromJson(const nlohmann::ordered_json& content);
};

}  // namespace story

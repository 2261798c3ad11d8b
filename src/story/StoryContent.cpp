/*
 * Turns the parsed story texts into a StoryContent and rejects those of the wrong shape. FromJson
 * goes through narration, ending lines and credits in that order; the helpers check each value
 * before reading it, and the first mismatch throws through Broken, so no half-filled result
 * reaches the caller.
 */
#include "story/StoryContent.h"

#include "platform/ContentError.h"

namespace story {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Broken(const std::string& what) {
    throw platform::ContentError(std::string(StoryContent::kPath) + ".json: " + what);
}

// The returned reference points into `object`, which must outlive it. The check comes first
// because indexing a const object with an absent key is undefined in this JSON library.
const Json& Member(const Json& object, const char* name) {
    if (!object.is_object() || !object.contains(name)) Broken(std::string("\"") + name + "\" is missing");
    return object[name];
}

// `where` opens the error message, as in "narration" chapter 2 entry 0. An empty list passes, so
// callers that need a certain length check it themselves.
std::vector<std::string> Strings(const Json& list, const std::string& where) {
    if (!list.is_array()) Broken(where + " must be a list of texts");
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) Broken(where + " entry " + std::to_string(i) + " must be a text");
        texts.push_back(list[i].get<std::string>());
    }
    return texts;
}

}  // namespace

StoryContent StoryContent::FromJson(const Json& content) {
    StoryContent story;
    const Json& chapters = Member(content, "narration");
    if (!chapters.is_array() || chapters.empty()) Broken("\"narration\" needs chapter 0, the opening");
    for (std::size_t i = 0; i < chapters.size(); ++i)
        story.narration.push_back(Strings(chapters[i], "\"narration\" chapter " + std::to_string(i)));

    story.endingLines = Strings(Member(content, "endingLines"), "\"endingLines\"");
    // The 10 in this message, like the 17 for the credits, is typed by hand and must change along
    // with its constant.
    if (story.endingLines.size() != kEndingLines)
        Broken("\"endingLines\" has " + std::to_string(story.endingLines.size()) + " lines, needs 10");

    const Json& credits = Member(content, "credits");
    if (!credits.is_array() || credits.size() != kCreditEntries) Broken("\"credits\" needs the 17 entries of the credit roll");
    for (std::size_t i = 0; i < credits.size(); ++i) {
        const Json& entry = credits[i];
        const std::string where = "\"credits\" entry " + std::to_string(i);
        if (!entry.is_object() || !entry.contains("heading") || !entry["heading"].is_string() ||
            !entry.contains("names") || !entry["names"].is_string())
            Broken(where + " needs a text \"heading\" and a text \"names\"");
        story.credits.push_back({entry["heading"].get<std::string>(), entry["names"].get<std::string>()});
    }
    return story;
}

}  // namespace story

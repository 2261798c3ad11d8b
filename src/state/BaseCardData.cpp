/*
 * Turns one saved card into a JSON object and back, with the numbers held to fixed ranges when
 * read.
 */
#include "state/BaseCardData.h"

#include <climits>
#include <utility>

#include "state/SavedRecord.h"

namespace state {

BaseCardData::BaseCardData(int id, std::string type, int level, int useCount, int deckInFlag,
                           const std::vector<int>& addOptionID)
    : id(id), type(std::move(type)), level(level), useCount(useCount), deckInFlag(deckInFlag),
      addOptionID(addOptionID) {}

// The ordered JSON type keeps insertion order, so the order of these assignments is the order in
// the file.
nlohmann::ordered_json ToJson(const BaseCardData& card) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["id"] = card.id;
    j["type"] = card.type;
    j["level"] = card.level;
    j["useCount"] = card.useCount;
    j["deckInFlag"] = card.deckInFlag;
    j["addOptionID"] = card.addOptionID;
    return j;
}

// The names must match those ToJson writes.
BaseCardData BaseCardDataFromJson(const nlohmann::ordered_json& json, const std::string& what) {
    const SavedRecord record(json, what);
    BaseCardData card;
    // The id gets the full int range, so no id is altered here.
    record.Read("id", card.id, INT_MIN, INT_MAX);
    record.Read("type", card.type);
    record.Read("level", card.level, 0, kMaxLevel);
    record.Read("useCount", card.useCount, 0, kMaxCounter);
    record.Read("deckInFlag", card.deckInFlag, 0, 1);
    record.Read("addOptionID", card.addOptionID);
    return card;
}

}  // namespace state

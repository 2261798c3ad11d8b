#include "state/PlayData.h"

#include <climits>

#include "state/SavedRecord.h"

namespace state {

namespace {

// One list of members drives writing and reading (and through ToJson GameData's `state`), so
// the written order and the read names cannot drift apart, and a new member reaches all three.
template <class Data, class Visit>
void ForEachMember(Data& data, Visit&& visit) {
    visit("level", data.level, 0, kMaxLevel);
    visit("exp", data.exp, 0, kMaxCounter);
    visit("hpBonus", data.hpBonus, 0, kMaxCounter);
    visit("deckBonus", data.deckBonus, 0, kMaxCounter);
    visit("fire", data.fire, 0, kMaxCounter);
    visit("water", data.water, 0, kMaxCounter);
    visit("wind", data.wind, 0, kMaxCounter);
    visit("earth", data.earth, 0, kMaxCounter);
    visit("offerPoint", data.offerPoint, 0, kMaxCounter);
    visit("removeStone", data.removeStone, 0, kMaxCounter);
    // Below 0 a monster kind was never captured; then it counts the offerings.
    visit("monsterCount", data.monsterCount, INT_MIN, kMaxCounter);
    visit("cardStack", data.cardStack);
    visit("cardLevel", data.cardLevel, 0, kMaxLevel);
    visit("offerItemList", data.offerItemList, -1, 1);
    visit("eventFlagList", data.eventFlagList);
    visit("battleItemGetFlag", data.battleItemGetFlag, 0, kMaxCounter);
    visit("fieldItemGetFlag", data.fieldItemGetFlag, 0, kMaxCounter);
    visit("optionCount", data.optionCount, 0, kMaxCounter);
    visit("clearFlag", data.clearFlag, 0, 1);
    visit("saveDate", data.saveDate);
}

}  // namespace

nlohmann::ordered_json ToJson(const PlayData& data) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    ForEachMember(data, [&](const char* name, const auto& field, auto... /*range*/) { j[name] = field; });
    return j;
}

PlayData PlayDataFromJson(const nlohmann::ordered_json& json, const std::string& what) {
    const SavedRecord record(json, what);
    PlayData data;
    ForEachMember(data, [&](const char* name, auto& field, auto... range) { record.Read(name, field, range...); });
    return data;
}

}  // namespace state

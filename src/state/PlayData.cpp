#include "state/PlayData.h"

#include "state/SavedRecord.h"

namespace state {

namespace {

// One list of members drives both directions, so the written order and the read names
// cannot drift apart.
template <class Json, class Visit>
void ForEachMember(Json& data, Visit&& visit) {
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
    visit("monsterCount", data.monsterCount);
    visit("cardStack", data.cardStack);
    visit("cardLevel", data.cardLevel);
    visit("offerItemList", data.offerItemList);
    visit("eventFlagList", data.eventFlagList);
    visit("battleItemGetFlag", data.battleItemGetFlag);
    visit("fieldItemGetFlag", data.fieldItemGetFlag);
    visit("optionCount", data.optionCount);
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

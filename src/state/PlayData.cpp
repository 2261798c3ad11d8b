#include "state/PlayData.h"

namespace state {

namespace {

// One list of members drives both directions, so the written order and the read names
// cannot drift apart.
template <class Json, class Visit>
void ForEachMember(Json& data, Visit&& visit) {
    visit("level", data.level);
    visit("exp", data.exp);
    visit("hpBonus", data.hpBonus);
    visit("deckBonus", data.deckBonus);
    visit("fire", data.fire);
    visit("water", data.water);
    visit("wind", data.wind);
    visit("earth", data.earth);
    visit("offerPoint", data.offerPoint);
    visit("removeStone", data.removeStone);
    visit("monsterCount", data.monsterCount);
    visit("cardStack", data.cardStack);
    visit("cardLevel", data.cardLevel);
    visit("offerItemList", data.offerItemList);
    visit("eventFlagList", data.eventFlagList);
    visit("battleItemGetFlag", data.battleItemGetFlag);
    visit("fieldItemGetFlag", data.fieldItemGetFlag);
    visit("optionCount", data.optionCount);
    visit("clearFlag", data.clearFlag);
    visit("saveDate", data.saveDate);
}

}  // namespace

nlohmann::ordered_json ToJson(const PlayData& data) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    ForEachMember(data, [&](const char* name, const auto& field) { j[name] = field; });
    return j;
}

PlayData PlayDataFromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a slot record must be an object", &json);
    PlayData data;
    ForEachMember(data, [&](const char* name, auto& field) {
        if (auto it = json.find(name); it != json.end()) field = it->template get<std::decay_t<decltype(field)>>();
    });
    return data;
}

}  // namespace state

#include "state/BaseCardData.h"

#include <utility>

namespace state {

BaseCardData::BaseCardData(int id, std::string type, int level, int useCount, int deckInFlag,
                           const std::vector<int>& addOptionID)
    : id(id), type(std::move(type)), level(level), useCount(useCount), deckInFlag(deckInFlag),
      addOptionID(addOptionID) {}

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

namespace {

template <class T>
void Read(const nlohmann::ordered_json& json, const char* member, T& field) {
    if (auto it = json.find(member); it != json.end()) field = it->template get<T>();
}

}  // namespace

BaseCardData BaseCardDataFromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a saved card must be an object", &json);
    BaseCardData card;
    Read(json, "id", card.id);
    Read(json, "type", card.type);
    Read(json, "level", card.level);
    Read(json, "useCount", card.useCount);
    Read(json, "deckInFlag", card.deckInFlag);
    Read(json, "addOptionID", card.addOptionID);
    return card;
}

}  // namespace state

/*
 * Turns the settings JSON into a ProfileSettings and refuses it at the first member that is absent
 * or has the wrong type. FromJson reads through IntList and IntMember, which both fetch their
 * value through Member, and a failure in any of them ends in Broken. Because Broken throws, a
 * caller gets either a complete object or none.
 */
#include "state/ProfileSettings.h"

#include <string>

#include "platform/ContentError.h"

namespace state {

namespace {

[[noreturn]] void Broken(const std::string& what) {
    throw platform::ContentError(std::string(ProfileSettings::kPath) + ".json: " + what);
}

const nlohmann::ordered_json& Member(const nlohmann::ordered_json& object, const char* name, const std::string& where) {
    // The check has to come before the lookup: operator[] on a const JSON object requires the key
    // to exist.
    if (!object.is_object() || !object.contains(name)) Broken(where + "\"" + name + "\" is missing");
    return object[name];
}

int IntMember(const nlohmann::ordered_json& object, const char* name, const std::string& where) {
    const auto& value = Member(object, name, where);
    // A number written with a fraction, such as 3.0, is refused too; nothing is rounded.
    if (!value.is_number_integer()) Broken(where + "\"" + name + "\" must be an integer");
    return value.get<int>();
}

std::vector<int> IntList(const nlohmann::ordered_json& object, const char* name, const std::string& where) {
    const auto& value = Member(object, name, where);
    if (!value.is_array()) Broken(where + "\"" + name + "\" must be a list of integers");
    std::vector<int> list;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The position in the message counts from 0. An empty list passes, since no length is
        // checked here.
        if (!value[i].is_number_integer())
            Broken(where + "\"" + name + "\" entry " + std::to_string(i) + " must be an integer");
        list.push_back(value[i].get<int>());
    }
    return list;
}

}  // namespace

ProfileSettings ProfileSettings::FromJson(const nlohmann::ordered_json& content) {
    ProfileSettings settings;
    auto table = IntList(content, "expTable", "");
    // The exact size also protects the copy below, which would run past the fixed array if the
    // list were longer.
    if (table.size() != kLevels)
        Broken("\"expTable\" must hold " + std::to_string(kLevels) + " entries, not " + std::to_string(table.size()));
    std::copy(table.begin(), table.end(), settings.expTable.begin());

    const auto& profile = Member(content, "initialProfile", "");
    // Put in front of the member's name, so a missing "fire" reads: "initialProfile": "fire" is
    // missing.
    const std::string where = "\"initialProfile\": ";
    settings.monsterCount = IntList(profile, "monsterCount", where);
    settings.cardStack = IntList(profile, "cardStack", where);
    settings.cardLevel = IntList(profile, "cardLevel", where);
    settings.offerItemList = IntList(profile, "offerItemList", where);
    settings.eventFlagList = IntList(profile, "eventFlagList", where);
    settings.battleItemGetFlag = IntList(profile, "battleItemGetFlag", where);
    settings.fieldItemGetFlag = IntList(profile, "fieldItemGetFlag", where);
    settings.optionCount = IntList(profile, "optionCount", where);
    settings.offerPoint = IntMember(profile, "offerPoint", where);
    settings.deckBonus = IntMember(profile, "deckBonus", where);
    settings.removeStone = IntMember(profile, "removeStone", where);
    settings.fire = IntMember(profile, "fire", where);
    settings.water = IntMember(profile, "water", where);
    settings.wind = IntMember(profile, "wind", where);
    settings.earth = IntMember(profile, "earth", where);
    return settings;
}

}  // namespace state

/*
 * Reads the game's JSON state and turns each broken rule into a line of text. The run under
 * "PlayerData" and the profile under "GameData" are judged separately, and a section that is
 * absent is skipped. The offering points are also compared with earlier calls, so one object has
 * to follow a single game in order.
 */
#include "Invariants.h"

namespace autoplay {

namespace {

using Json = nlohmann::ordered_json;

// A missing key, a float or a text reads as 0, so an absent counter passes the below-zero rules.
long long Number(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<long long>() : 0;
}

// The array at `key`, read in place (value() would copy it), or an empty one.
const Json& Items(const Json& object, const char* key) {
    // Static because the caller gets a reference: a local array would be gone before the loop over
    // it began.
    static const Json kNone = Json::array();
    const auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : kNone;
}

}  // namespace

void Invariants::Check(const Json& state, const std::string& where, std::vector<std::string>& violations) {
    ++checked;
    const auto fail = [&](const std::string& what) { violations.push_back(where + ": " + what); };

    // The contains() test has to come first: operator[] on a const object must not be given a key
    // it lacks.
    if (state.contains("PlayerData")) {
        const Json& run = state["PlayerData"];
        const long long hp = Number(run, "hp"), maxHP = Number(run, "maxHP");
        if (hp < 0 || hp > maxHP) fail("HP " + std::to_string(hp) + " outside 0.." + std::to_string(maxHP));
        for (const auto& turns : Items(run, "conditionList"))
            if (turns.is_number_integer() && turns.get<long long>() < 0) fail("a condition counter below 0");
        if (Number(run, "deckCost") > Number(run, "deckMaxNum"))
            fail("deck cost " + std::to_string(Number(run, "deckCost")) + " over the limit " +
                 std::to_string(Number(run, "deckMaxNum")));
        for (const char* key : {"fireElement", "waterElement", "earthElement", "windElement", "removeStone"})
            if (Number(run, key) < 0) fail(std::string(key) + " below 0");
        // A card without the flag reads as 0, so it fails here but passes in the repository list
        // below.
        for (const auto& card : Items(run, "battleDeck"))
            if (Number(card, "deckInFlag") != 1) fail("a deck card without deckInFlag 1");
        for (const auto& card : Items(run, "repositoryList"))
            if (Number(card, "deckInFlag") != 0) fail("a repository card with deckInFlag " + std::to_string(Number(card, "deckInFlag")));
    }
    if (state.contains("GameData")) {
        const Json& profile = state["GameData"];
        for (const auto& card : Items(profile, "deckList"))
            if (Number(card, "deckInFlag") != 1) fail("a deck card without deckInFlag 1");
        for (const auto& card : Items(profile, "repositoryList"))
            if (Number(card, "deckInFlag") != 0) fail("a repository card with deckInFlag " + std::to_string(Number(card, "deckInFlag")));
        for (const char* key : {"fire", "water", "wind", "earth", "removeStone"})
            if (Number(profile, key) < 0) fail(std::string(key) + " below 0");
        for (const auto& count : Items(profile, "optionCount"))
            if (count.is_number_integer() && count.get<long long>() < 0) fail("a crystal count below 0");
        const long long offered = Number(profile, "offerPoint");
        // The mark starts at -1, so a first reading of 0 passes. It never drops: after 50, a
        // reading of 30 is reported, and so is 40 at the next call.
        if (offered < highestOfferPoint)
            fail("offering points fell from " + std::to_string(highestOfferPoint) + " to " + std::to_string(offered));
        highestOfferPoint = std::max(highestOfferPoint, offered);
    }
}

}  // namespace autoplay

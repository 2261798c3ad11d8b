/*
 * Keeps saved values as compact JSON text in two parallel vectors, where values[i] belongs to
 * keys[i]. Put turns a value into text and Get parses it again, so callers receive a fresh
 * document and change the store only through Put. GetList and PutList add a {"target":[...]}
 * wrapper on top of those two. Serialize writes both vectors into one file text; Parse checks such
 * a text completely before handing back a store.
 */
#include "state/SaveStore.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/JsonText.h"

namespace state {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// Keys are built by the game itself; an empty one is a programming error, not player data.
void SaveStore::CheckKey(const std::string& key) {
    if (key.empty()) throw std::invalid_argument(kInvalidKey);
}

bool SaveStore::HasKey(const std::string& key) const {
    CheckKey(key);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::optional<nlohmann::ordered_json> SaveStore::Get(const std::string& key) const {
    CheckKey(key);
    // The position in keys doubles as the index into values, so both vectors must grow, shrink and
    // keep their order together.
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return std::nullopt;
    return platform::ParseJsonText(values[static_cast<std::size_t>(it - keys.begin())]);
}

void SaveStore::Put(const std::string& key, const nlohmann::ordered_json& value) {
    CheckKey(key);
    // The text is made before either vector is touched, so a dump that throws, as it does on
    // invalid UTF-8, leaves the store as it was.
    std::string text = value.dump();
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it != keys.end()) {
        values[static_cast<std::size_t>(it - keys.begin())] = std::move(text);
        return;
    }
    keys.push_back(key);
    values.push_back(std::move(text));
}

void SaveStore::Erase(const std::string& key) {
    // No CheckKey here: Put and Parse both refuse empty keys, so an empty key is simply not found.
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return;
    // The value goes first because its index is computed from the key's iterator, which keys.erase
    // invalidates.
    values.erase(values.begin() + (it - keys.begin()));
    keys.erase(it);
}

std::optional<nlohmann::ordered_json> SaveStore::GetList(const std::string& key) const {
    auto wrapped = Get(key);
    if (!wrapped) return std::nullopt;
    // The order matters: contains is asked before the lookup, since operator[] on this non-const
    // object would add a missing "target" as null.
    if (!wrapped->is_object() || !wrapped->contains("target") || !(*wrapped)["target"].is_array())
        throw nlohmann::json::type_error::create(302, "a saved list must be {\"target\":[...]}", &*wrapped);
    return (*wrapped)["target"];
}

void SaveStore::PutList(const std::string& key, const nlohmann::ordered_json& list) {
    nlohmann::ordered_json wrapped = nlohmann::ordered_json::object();
    wrapped["target"] = list;
    Put(key, wrapped);
}

std::string SaveStore::Serialize() const {
    nlohmann::ordered_json file = nlohmann::ordered_json::object();
    file["keys"] = keys;
    // Values are already JSON text and get quoted once more: 5 stored under "hp" gives
    // {"keys":["hp"],"values":["5"]}.
    file["values"] = values;
    return std::string(kByteOrderMark) + file.dump();
}

namespace {

bool AllStrings(const nlohmann::ordered_json& array) {
    return std::all_of(array.begin(), array.end(), [](const auto& item) { return item.is_string(); });
}

}  // namespace

std::optional<SaveStore> SaveStore::Parse(const std::string& text, std::string& error) {
    std::string_view body = text;
    if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
    nlohmann::ordered_json file;
    try {
        file = platform::ParseJsonText(body);
    } catch (const platform::JsonTextError& e) {
        error = e.what();
        return std::nullopt;
    }
    // A size of 2 plus both names rules out extra members, and equal lengths let the loop below
    // use one index for both lists.
    if (!file.is_object() || file.size() != 2 || !file.contains("keys") || !file.contains("values") ||
        !file["keys"].is_array() || !file["values"].is_array() || !AllStrings(file["keys"]) ||
        !AllStrings(file["values"]) || file["keys"].size() != file["values"].size()) {
        error = "not the save layout: {\"keys\":[strings],\"values\":[strings]} of equal length";
        return std::nullopt;
    }
    SaveStore store;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < file["keys"].size(); ++i) {
        std::string key = file["keys"][i].get<std::string>();
        std::string value = file["values"][i].get<std::string>();
        // insert reports false for a key seen before: with "a","b","a" the loop stops at index 2.
        if (key.empty() || !seen.insert(key).second) {
            error = "key " + std::to_string(i) + " is empty or repeated";
            return std::nullopt;
        }
        try {
            // Parsed only as a check, with the result dropped, so a broken value is reported here
            // with its key instead of failing in a later Get.
            platform::ParseJsonText(value);
        } catch (const platform::JsonTextError& e) {
            error = "the value of \"" + key + "\": " + e.what();
            return std::nullopt;
        }
        store.keys.push_back(std::move(key));
        store.values.push_back(std::move(value));
    }
    return store;
}

}  // namespace state

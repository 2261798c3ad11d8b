#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace state {

// The keyed store behind the save file: each key holds one compact JSON text. Keys keep the
// order in which they were first stored, and a new value replaces the old one in place.
//
// File text: a UTF-8 byte-order mark, then {"keys":[...],"values":[...]} with each value
// being a JSON text stored as a JSON string.
class SaveStore {
public:
    static constexpr const char* kInvalidKey = "invalid key!!";

    bool HasKey(const std::string& key) const;
    // The parsed value under the key, or nullopt when the key was never stored.
    std::optional<nlohmann::ordered_json> Get(const std::string& key) const;
    void Put(const std::string& key, const nlohmann::ordered_json& value);
    void Erase(const std::string& key);

    // The list stored under the key, as the save wraps lists: {"target":[...]}.
    std::optional<nlohmann::ordered_json> GetList(const std::string& key) const;
    void PutList(const std::string& key, const nlohmann::ordered_json& list);

    const std::vector<std::string>& Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }

    // The whole file text, byte-order mark first.
    std::string Serialize() const;
    // Reads a file text with or without the byte-order mark. Anything but the exact layout
    // (every value a JSON text, keys unique and not empty) gives nullopt and the reason.
    static std::optional<SaveStore> Parse(const std::string& text, std::string& error);

    bool operator==(const SaveStore&) const = default;

private:
    static void CheckKey(const std::string& key);
    std::vector<std::string> keys;
    std::vector<std::string> values;
};

}  // namespace state

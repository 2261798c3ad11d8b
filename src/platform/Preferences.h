#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// Device preferences: a small JSON object in the data directory, written atomically on Save().
// An unreadable file is kept aside and the preferences start empty.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    bool HasKey(const std::string& key) const { return values.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, const std::string& value) { values[key] = value; }
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value) { values[key] = value; }
    bool Save();

private:
    std::filesystem::path file;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
};

}  // namespace platform

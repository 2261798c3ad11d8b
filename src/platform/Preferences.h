#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// Device preferences: a small JSON object in the data directory, written atomically on Save().
// A file whose text does not read is kept aside and the preferences start empty. A file that
// is there but cannot be read at all (no permission, not a regular file, a read error) may
// still hold the device id: it stays where it is, nothing is written over it, and the game
// reads it again when asked (`Reload`).
class Preferences {
public:
    enum class Outcome { Fresh, Loaded, KeptAside, Unreadable };

    explicit Preferences(std::filesystem::path file);

    bool HasKey(const std::string& key) const { return values.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, const std::string& value) { values[key] = value; }
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value) { values[key] = value; }
    // Refused (false) while the file is there unread.
    bool Save();
    // Reads the file again; values set since are kept where the file has none.
    void Reload();

    Outcome outcome() const { return loadOutcome; }
    bool Unreadable() const { return loadOutcome == Outcome::Unreadable; }
    const std::filesystem::path& File() const { return file; }
    const std::filesystem::path& KeptAs() const { return keptAs; }  // empty when it could not be moved
    const std::string& Reason() const { return reason; }            // why not Loaded

private:
    void Load();

    std::filesystem::path file;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    Outcome loadOutcome = Outcome::Fresh;
    std::filesystem::path keptAs;
    std::string reason;
};

}  // namespace platform

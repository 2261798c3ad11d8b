#include "platform/Preferences.h"

#include <iostream>

#include "platform/FileStore.h"
#include "platform/JsonText.h"

namespace platform {

namespace {

// A few settings and an id: anything near this size is not the game's file.
constexpr std::uintmax_t kMaxPreferencesBytes = 1u << 20;

}  // namespace

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) { Load(); }

void Preferences::Reload() {
    auto kept = std::move(values);
    values = nlohmann::ordered_json::object();
    Load();
    for (auto& [key, value] : kept.items())
        if (!values.contains(key)) values[key] = std::move(value);
}

void Preferences::Load() {
    loadOutcome = Outcome::Fresh;
    keptAs.clear();
    reason.clear();
    if (file.empty()) return;
    auto read = ReadRegularFile(file, kMaxPreferencesBytes);
    if (read.status == FileRead::Status::Missing) return;
    if (read.status == FileRead::Status::Unreadable) {
        loadOutcome = Outcome::Unreadable;
        reason = read.error;
        std::cerr << "preferences: " << file.string() << ": " << reason
                  << "; left as it is and not written over until it reads\n";
        return;
    }
    reason = read.error;
    if (read.ok()) {
        reason = "not a JSON object";
        try {
            auto parsed = ParseJsonText(read.text);
            if (parsed.is_object()) {
                values = std::move(parsed);
                loadOutcome = Outcome::Loaded;
                return;
            }
        } catch (const JsonTextError& e) {
            reason = e.what();
        }
    }
    auto aside = file;
    aside += ".unreadable";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec) && n < 100; ++n) {
        aside = file;
        aside += ".unreadable-" + std::to_string(n);
    }
    loadOutcome = Outcome::KeptAside;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        // Its text never read, so no id can be lost with it: the next save replaces it.
        std::cerr << "preferences: " << file.string() << ": " << reason << "; could not be moved aside ("
                  << ec.message() << "), so the next save replaces it\n";
        return;
    }
    keptAs = aside;
    std::cerr << "preferences: " << file.string() << ": " << reason << "; kept as " << aside.string() << "\n";
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    return Int32Of(*it).value_or(fallback);
}

bool Preferences::Save() {
    if (file.empty()) return false;
    if (Unreadable()) {
        std::cerr << "preferences: " << file.string() << " is there but does not read; not written over\n";
        return false;
    }
    // Texts set by the game are UTF-8; should one not be, it is written with replacement
    // characters rather than lost with the whole file.
    return WriteFileAtomic(file, values.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)).ok;
}

}  // namespace platform

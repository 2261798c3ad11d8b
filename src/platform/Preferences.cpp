#include "platform/Preferences.h"

#include <iostream>

#include "platform/FileStore.h"
#include "platform/JsonText.h"

namespace platform {

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    if (file.empty()) return;
    auto text = ReadWholeFile(file);
    if (!text) return;
    std::string reason = "not a JSON object";
    try {
        auto parsed = ParseJsonText(*text);
        if (parsed.is_object()) {
            values = std::move(parsed);
            return;
        }
    } catch (const JsonTextError& e) {
        reason = e.what();
    }
    auto aside = file;
    aside += ".unreadable";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    std::cerr << "preferences: " << file.string() << ": " << reason << "; "
              << (ec ? "could not be moved aside (" + ec.message() + "), so the next save replaces it"
                     : "kept as " + aside.string())
              << "\n";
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
    // Texts set by the game are UTF-8; should one not be, it is written with replacement
    // characters rather than lost with the whole file.
    return WriteFileAtomic(file, values.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)).ok;
}

}  // namespace platform

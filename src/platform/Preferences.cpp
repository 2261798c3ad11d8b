#include "platform/Preferences.h"

#include <iostream>

#include "platform/FileStore.h"

namespace platform {

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    if (file.empty()) return;
    auto text = ReadWholeFile(file);
    if (!text) return;
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_object()) {
        values = std::move(parsed);
        return;
    }
    auto aside = file;
    aside += ".unreadable";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    std::cerr << "preferences: " << file.string() << " is not a JSON object; kept as " << aside.string() << "\n";
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values.find(key);
    return it != values.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool Preferences::Save() {
    if (file.empty()) return false;
    return WriteFileAtomic(file, values.dump()).ok;
}

}  // namespace platform

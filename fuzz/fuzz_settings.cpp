// The settings reader on any text: a broken file is refused with its file and member, never a crash.
// Seeds: fuzz/corpus/settings (the shipped files).

#include <cstdint>
#include <string>

#include "content/GameSettings.h"
#include "platform/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        content::BuildSettings::FromText(text, "build.json");
    } catch (const platform::ContentError&) {
    }
    try {
        content::ContentSettings::FromText(text, "content.json");
    } catch (const platform::ContentError&) {
    }
    return 0;
}

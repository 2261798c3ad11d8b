// Device preferences from any file content: an unreadable file is kept aside, never a crash.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzWorkDir.h"
#include "platform/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto file = FuzzWorkDir("prefs") / "preferences.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
    platform::Preferences prefs(file);
    prefs.GetString("deviceId");
    prefs.GetInt("volume");
    return 0;
}

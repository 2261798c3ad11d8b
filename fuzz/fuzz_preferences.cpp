// Device preferences from any file content: an unreadable file is kept aside, never a crash.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto file =
        std::filesystem::temp_directory_path() / ("rerad-fuzz-prefs-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
    platform::Preferences prefs(file);
    prefs.GetString("deviceId");
    prefs.GetInt("volume");
    return 0;
}

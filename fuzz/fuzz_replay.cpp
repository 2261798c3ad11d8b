// The replay reader on any text: anything but a replay gives a reason, never a crash or a
// hang, and what reads never names a file outside the data directory or more than a week
// of frames. Seeds: fuzz/corpus/replay.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto replay = platform::ParseReplay(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!replay) return 0;
    for (const auto& [path, bytes] : replay->files)
        if (!platform::IsSafeDataPath(path)) std::abort();
    if (replay->FrameCount() > 7ull * 24 * 60 * 60 * 60) std::abort();
    return 0;
}

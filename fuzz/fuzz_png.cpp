// The PNG header read (a sprite's native size) on any file content: a file that is not a PNG
// has no size, never a crash.

#include <cstdint>
#include <fstream>

#include "FuzzWorkDir.h"
#include "platform/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto& dir = FuzzWorkDir("png");
    std::ofstream(dir / "sprite.png", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::Resources(dir).SpriteSize("sprite");
    return 0;
}

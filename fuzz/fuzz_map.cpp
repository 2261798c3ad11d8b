// The floor-map reader on any text: problems come back as results, never as a crash.

#include <cstdint>
#include <string_view>

#include "content/MapDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    content::MapDataLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

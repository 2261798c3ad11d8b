// The save store on any file content: an unreadable file is refused with a reason, never a crash.

#include <cstdint>
#include <string>

#include "state/SaveStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    state::SaveStore::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    return 0;
}

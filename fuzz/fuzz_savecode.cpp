// The save code reader on any text: a damaged or foreign code is refused with a reason, never
// a crash. A code that reads is written out again and must read back to the same slot.
// Seeds: fuzz/corpus/savecode.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "state/SaveCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace state::savecode;
    std::string error;
    const auto copy = Import(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!copy) return 0;
    state::SaveStore store;
    PutSlot(store, 2, *copy);
    const auto code = Export(store, 2, error);
    if (!code) std::abort();
    const auto again = Import(*code, error);
    if (!again || again->playData != copy->playData || again->deckList != copy->deckList ||
        again->repositoryList != copy->repositoryList)
        std::abort();
    return 0;
}

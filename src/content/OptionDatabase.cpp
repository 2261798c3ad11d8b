/*
 * Uses the id directly as a row index, which holds because CheckTableRow requires id and position
 * to match.
 */
#include "content/OptionDatabase.h"

namespace content {

const Option* OptionDatabase::Find(int optionId) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (!instance || optionId < 0 || static_cast<std::size_t>(optionId) >= instance->options.size()) return nullptr;
    return &instance->options[static_cast<std::size_t>(optionId)];
}

}  // namespace content

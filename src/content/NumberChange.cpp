/*
 * Leaves numbers outside 11 to 14 as digits, so 1 gives "1" and -3 gives "-3".
 */
#include "content/NumberChange.h"

namespace content {

std::string NumberChange::Change(int num) const {
    switch (num) {
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        case 14: return "A";
        default: return std::to_string(num);
    }
}

}  // namespace content

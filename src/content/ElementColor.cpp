/*
 * Maps an element number to its text colour.
 */
#include "content/ElementColor.h"

namespace content {

// Separate from the badge colours in Element.cpp, where wind and 無 have other shades.
platform::Color ElementColor::SetElementColor(int elementNum) const {
    switch (elementNum) {
        case 0: return {0.5f, 0.5f, 0.5f, 1};
        case 1: return {0.7f, 0.3f, 0.3f, 1};
        case 2: return {0.5f, 0.5f, 0.7f, 1};
        case 3: return {0.6f, 0.8f, 0.6f, 1};
        case 4: return {0.7f, 0.7f, 0.5f, 1};
        default: return {0.8f, 0.8f, 0.5f, 1};
    }
}

}  // namespace content

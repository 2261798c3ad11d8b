#pragma once

#include "platform/Vec.h"

namespace content {

// The colour of element texts and crystal names.
class ElementColor {
public:
    // 0 none, 1 fire, 2 water, 3 wind, 4 earth; any other number, negative ones included,
    // gets a pale yellow.
    platform::Color SetElementColor(int elementNum) const;
};

}  // namespace content

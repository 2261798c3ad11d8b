#pragma once

#include <string>

namespace content {

// Playing-card faces for numbers shown on cards.
class NumberChange {
public:
    // 11 "J", 12 "Q", 13 "K", 14 "A"; any other number as decimal text.
    std::string Change(int num) const;
};

}  // namespace content

#pragma once

#include <string>

namespace content {

// Rank shown as stars on card panels.
class CardRankChecker {
public:
    // "★" to "★★★★★" for ranks 1 to 5, "なし" for anything else; also kept in `star`.
    std::string CardRankStar(int rank);

    std::string star;
};

}  // namespace content

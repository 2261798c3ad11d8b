/*
 * Turns a card's rank into text, one star per rank, and remembers the last result.
 */
#include "content/CardRankChecker.h"

namespace content {

std::string CardRankChecker::CardRankStar(int rank) {
    star.clear();
    if (rank >= 1 && rank <= 5) {
        for (int i = 0; i < rank; ++i) star += "★";
    } else {
        star = "なし";
    }
    return star;
}

}  // namespace content

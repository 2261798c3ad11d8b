/*
 * Builds a monster from its table values, keeping the four action texts and parsing each into the
 * entry of `actions` with the same index. A malformed action throws, so no monster is built.
 */
#include "content/Monster.h"

#include <string_view>
#include <utility>

#include "content/FieldError.h"

namespace content {

namespace {

std::vector<std::string_view> SplitAtDash(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        std::size_t dash = text.find('-', start);
        // At the last piece `dash` is npos and substr cuts the count at the end of the text:
        // "5-3-0" gives "5", "3" and "0".
        pieces.push_back(text.substr(start, dash - start));
        if (dash == std::string_view::npos) return pieces;
        start = dash + 1;
    }
}

}  // namespace

Monster::Monster(int id, std::string name, Element elementType, int rank, int exp, int hp,
                 std::string action1, std::string action2, std::string action3, std::string action4)
    : id(id),
      name(std::move(name)),
      elementType(elementType),
      rank(rank),
      exp(exp),
      hp(hp),
      actionData{std::move(action1), std::move(action2), std::move(action3), std::move(action4)} {
    for (int i = 0; i < kActionCount; ++i) actions.push_back(ParseAction(actionData[i], kFirstActionColumn + i));
}

ActionData Monster::ParseAction(const std::string& text, int column) {
    // '-' separates the parts, so an action can never hold a negative number.
    auto pieces = SplitAtDash(text);
    if (pieces.size() < 3)
        throw FieldError("action \"" + text + "\" needs three numbers joined by '-' (attack-guard-heal)", column);
    try {
        return ActionData(pieces[0], pieces[1], pieces[2]);
    } catch (const FieldError& error) {
        // Rethrown to add the whole action text and to report the action's own column, for example
        // 8 for the third action.
        throw FieldError("action \"" + text + "\": " + error.what(), column);
    }
}

}  // namespace content

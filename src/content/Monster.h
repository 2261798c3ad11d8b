#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/ActionData.h"
#include "content/Element.h"

namespace content {

// A monster as the battle fights it. Monster n and monster card n are the same creature:
// both show "MonsterCard/" + id, and capturing monster n yields monster card n.
class Monster {
public:
    static constexpr int kActionCount = 4;
    // Column of the first action text in the monster table, and so in the constructor.
    static constexpr int kFirstActionColumn = 6;

    Monster() = default;
    // Each action text is "attack-guard-heal"; pieces past the third are ignored.
    // Throws FieldError (with the action's column) for a non-number or fewer than three pieces.
    Monster(int id, std::string name, Element elementType, int rank, int exp, int hp, std::string action1,
            std::string action2, std::string action3, std::string action4);

    int id = 0;
    std::string name;
    Element elementType = Element::None;
    int rank = 0;
    int exp = 0;
    int hp = 0;
    std::array<std::string, kActionCount> actionData;
    std::vector<ActionData> actions;

private:
    static ActionData ParseAction(const std::string& text, int column);
};

}  // namespace content

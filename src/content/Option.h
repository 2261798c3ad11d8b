#pragma once

#include <string>

#include "content/Element.h"

namespace content {

// A mana crystal. Only attack, guard and heal enter a card's numbers; its cool time is shown
// in the workshop but never added to a card.
class Option {
public:
    Option() = default;
    Option(int id, std::string name, int attack, int guard, int heal, int coolTime, std::string info,
           Element elementType, int elementNum, int rank);

    int id = 0;
    std::string name;
    int attack = 0;
    int guard = 0;
    int heal = 0;
    int coolTime = 0;
    std::string info;
    Element elementType = Element::None;
    int elementNum = 0;
    int rank = 0;
};

}  // namespace content

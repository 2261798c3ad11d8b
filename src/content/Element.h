#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Vec.h"

namespace content {

// The elements of cards, crystals and monsters. The tables and the `state` output write an
// element as its one-character text; the game compares the enum.
enum class Element { None, Fire, Water, Wind, Earth, Holy };

struct ElementFacts {
    Element element;
    std::string_view text;           // "火"; the tables' element column
    int number;                      // the tables' element number beside it
    std::optional<Element> weakTo;   // the card element that strikes this monster double
    std::optional<Element> resists;  // the card element this monster halves
    bool resistsAll;                 // halves every card element but 無
    int badge;                       // "ElementBadge/N"
    platform::Color badgeColour;     // a monster's element badge in battle
    int fragment;                    // its mana fragment (fire 0, water 1, earth 2, wind 3); -1 for none
};

const ElementFacts& FactsOf(Element element);
inline std::string ElementText(Element element) { return std::string(FactsOf(element).text); }
// The element a text names exactly, or nothing.
std::optional<Element> ParseElement(std::string_view text);

// The card element strikes the monster's weak element, or the monster resists it.
bool StrikesWeakness(Element monster, Element card);
bool Resists(Element monster, Element card);

}  // namespace content

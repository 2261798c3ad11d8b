#include "content/Element.h"

#include <array>

#include "content/FactTable.h"

namespace content {

namespace {

// One row per element, in the order of the enum. Water beats fire, wind water, earth wind and
// fire earth, and each resists the element it beats. 無 and 聖 have no fragment of their own.
constexpr std::array<ElementFacts, 6> kElements{{
    {Element::None, "無", 0, std::nullopt, std::nullopt, false, 5, {0.7f, 0.7f, 0.7f, 1}, -1},
    {Element::Fire, "火", 1, Element::Water, Element::Earth, false, 0, {0.7f, 0.3f, 0.3f, 1}, 0},
    {Element::Water, "水", 2, Element::Wind, Element::Fire, false, 1, {0.5f, 0.5f, 0.7f, 1}, 1},
    {Element::Wind, "風", 3, Element::Earth, Element::Water, false, 2, {0.4f, 0.7f, 0.4f, 1}, 3},
    {Element::Earth, "土", 4, Element::Fire, Element::Wind, false, 3, {0.7f, 0.7f, 0.5f, 1}, 2},
    {Element::Holy, "聖", 0, std::nullopt, std::nullopt, true, 4, {0.8f, 0.8f, 0.5f, 1}, -1},
}};
static_assert(RowsInEnumOrder(kElements, &ElementFacts::element));

}  // namespace

const ElementFacts& FactsOf(Element element) { return kElements[static_cast<std::size_t>(element)]; }

std::optional<Element> ParseElement(std::string_view text) {
    return FindByText(kElements, &ElementFacts::element, text);
}

bool StrikesWeakness(Element monster, Element card) { return FactsOf(monster).weakTo == card; }

bool Resists(Element monster, Element card) {
    const ElementFacts& facts = FactsOf(monster);
    return facts.resistsAll ? card != Element::None : facts.resists == card;
}

}  // namespace content

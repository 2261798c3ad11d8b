/*
 * Keeps the fixed facts of each card kind in a constant table, found by enum value or by exact
 * text.
 */
#include "content/CardKind.h"

#include <array>

#include "content/FactTable.h"

namespace content {

namespace {

// One row per kind, in the order of the enum.
constexpr std::array<CardKindFacts, 5> kKinds{{
    {CardKind::Action, "ActionCard", 0, false},
    {CardKind::Axe, "AxeCard", 1, false},
    {CardKind::Monster, "MonsterCard", 2, false},
    {CardKind::BattleItem, "BattleItemCard", 3, true},
    {CardKind::FieldItem, "FieldItemCard", -1, true},
}};
static_assert(RowsInEnumOrder(kKinds, &CardKindFacts::kind));

}  // namespace

// The kind's number is the row index, so the argument must be one of the five enumerators.
const CardKindFacts& FactsOf(CardKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

std::optional<CardKind> ParseCardKind(std::string_view text) { return FindByText(kKinds, &CardKindFacts::kind, text); }

}  // namespace content

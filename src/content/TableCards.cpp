/*
 * Finds a table card from its kind and id by choosing the holder for the kind and using the id as
 * a row index. The result points into the holder's own rows, so the caller does not own it.
 */
#include "content/TableCards.h"

#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/FieldItemCardDatabase.h"
#include "content/MonsterCardDatabase.h"

namespace content {

namespace {

// Indexes the rows as their concrete card type and converts to BattleCard only afterwards, since
// stepping through them by the base type's size would miss the rows.
template <class Holder>
const BattleCard* Row(const Holder* holder, int id) {
    if (!holder || id < 0 || static_cast<std::size_t>(id) >= holder->cards.size()) return nullptr;
    return &holder->cards[static_cast<std::size_t>(id)];
}

}  // namespace

const BattleCard* TableCard(CardKind kind, int id) {
    switch (kind) {
        case CardKind::Action: return Row(ActionCardDatabase::instance, id);
        case CardKind::Axe: return Row(AxeCardDatabase::instance, id);
        case CardKind::Monster: return Row(MonsterCardDatabase::instance, id);
        case CardKind::BattleItem: return Row(BattleItemCardDatabase::instance, id);
        case CardKind::FieldItem: return Row(FieldItemCardDatabase::instance, id);
    }
    // Reached only when kind holds a value outside the five cases.
    return nullptr;
}

}  // namespace content

#pragma once

#include <optional>
#include <string_view>

namespace content {

// The five kinds of card, each with its own table. The tables, the saves and the `state`
// output name a kind by its text; the game compares the enum.
enum class CardKind { Action, Axe, Monster, BattleItem, FieldItem };

struct CardKindFacts {
    CardKind kind;
    std::string_view text;  // "ActionCard": a table's cardType column, a save's type, a sprite folder
    int handRank;           // the order of kinds in a battle's hand
    bool item;              // an item: used up, and the only kind that can be thrown away
};

const CardKindFacts& FactsOf(CardKind kind);
inline std::string_view CardKindText(CardKind kind) { return FactsOf(kind).text; }
// The kind a text names exactly, or nothing.
std::optional<CardKind> ParseCardKind(std::string_view text);

}  // namespace content

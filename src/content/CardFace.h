#pragma once

#include <cstddef>
#include <string>

#include "content/BattleCard.h"

namespace platform {
class Node;
}

namespace content {

// A card carries at most this many crystals.
constexpr std::size_t kMaxCrystals = 10;

// The frame picture that tells how far a card has been upgraded: "CardFrame/3" with all ten
// crystals, "CardFrame/2" when its crystal count differs from the monster card of the same id
// in the table, "CardFrame/1" otherwise (also for a card that is not a monster card, and when
// there is no such table card).
std::string CardFrameSprite(const BattleCard& card);

// The element badge a card shows ("ElementBadge/N"); -1 (no badge) for 無.
int ElementBadgeSlot(Element elementType);

// What the card does, in a line or two made from its kind and numbers (the card detail panel
// says it, so no card needs a text written by hand): damage, guard and healing, the turns it
// rests, its uses, its element, and the rules of the capture card and of axes.
std::string CardEffectText(const BattleCard& card);

// One line "optionObj" per crystal of the card under `area`: its name and what it does, in its
// element's colour. Crystals without a row are left out. The area's grid is set to hold them
// all: one column while they fit it, else two.
void AddCrystalLines(platform::Node& area, const BattleCard& card);

}  // namespace content

#pragma once

#include <cstddef>
#include <string>

#include "content/BattleCard.h"
#include "platform/Vec.h"

namespace platform {
class Image;
class Node;
class Text;
}  // namespace platform

namespace cards {

// A card carries at most this many crystals.
constexpr std::size_t kMaxCrystals = 10;

// The frame picture that tells how far a card has been upgraded: "CardFrame/3" with all ten
// crystals, "CardFrame/2" when its crystal count differs from the monster card of the same id
// in the table, "CardFrame/1" otherwise (also for a card that is not a monster card, and when
// there is no such table card).
std::string CardFrameSprite(const content::BattleCard& card);

// The element badge a card shows ("ElementBadge/N"); -1 (no badge) for 無.
int ElementBadgeSlot(content::Element elementType);

// The small views of a card (a hand card of the field or the battle, a deck list tile) share
// what they show over the picture:
// the element badge ("ElementBadge/<slot>"), hidden for a card without one of the five elements;
void ShowElementBadge(platform::Image& badge, const content::BattleCard& card);
// the uses left, hidden for a card that has no limit;
void ShowUsesLeft(platform::Text& usesLeft, const content::BattleCard& card);
// and the rest marker of a resting card, "N ターン" on the marker's first child, hidden otherwise.
void ShowRest(platform::Node& marker, const content::BattleCard& card);
// A hand card's picture at the card's size, a frame by its upgrades on a monster card.
void ShowHandPicture(platform::Image& picture, platform::Image& frame, const content::BattleCard& card);

// The column of facts beside a card's picture in its large views (the detail panel and the
// treasure panel): rank, kind and element, then attack, guard, heal and cool time.
struct CardFacts {
    platform::Text* rank = nullptr;
    platform::Text* kind = nullptr;
    platform::Text* element = nullptr;
    platform::Text* attack = nullptr;
    platform::Text* guard = nullptr;
    platform::Text* heal = nullptr;
    platform::Text* coolTime = nullptr;

    // Fills the column from `card` (an axe's level already loaded).
    void Show(const content::BattleCard& card) const;
};

// What the card does, in a line or two made from its kind and numbers (the card detail panel
// says it, so no card needs a text written by hand): damage, guard and healing, the turns it
// rests, its uses, its element, what a field item does beyond its heal, and the rules of the
// capture card and of axes.
std::string CardEffectText(const content::BattleCard& card);

// What field item `card` does beyond its heal, in one sentence (empty for an item that only
// heals): the effects the field adds when it is used (ids 2, 3, 4, 11), or the trap the item
// keeps off from the deck.
std::string FieldItemRule(const content::BattleCard& card);

// One line "optionObj" per crystal of the card under `area`: its name ("nameText") in its
// element's colour and what it does ("infoText"); crystals without a row are left out. `line`
// is a line at the standard text size. The lines grow with the player's text size while the
// area holds them; past one column's room they go up to `maxColumns` side by side, and past
// that they share the room out. The area's grid is set to match.
void AddCrystalLines(platform::Node& area, const content::BattleCard& card, platform::Vec2 line, int maxColumns);

}  // namespace cards

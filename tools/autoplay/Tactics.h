#pragma once

#include <map>
#include <string>
#include <vector>

namespace content {
class BattleCard;
class Option;
}

namespace autoplay {

// The bot's judgement, kept apart from its fingers: which cards make a deck and which cards to
// play in a turn. Every number it weighs is one the game shows on the card or the monster.

constexpr const char* kCaptureName = "キャプチャー";

// How often each monster element is met, and how much it matters (bosses and defeats count more).
using ElementWeights = std::map<std::string, double>;

// What a card adds per turn of rest against the monsters it will meet (none known: any): its hit,
// with guard and heal at a discount, and the supports at what they usually multiply.
double CardValue(const content::BattleCard& card, const ElementWeights& against, int level);

// What a crystal adds to a card, weighed as a card's numbers are.
double CrystalValue(const content::Option& crystal);

// Capture cards a deck holds: the last boss falls only in a turn one of them attacks, and two
// make sure one is ready.
constexpr int kCapturesKept = 2;

// The best deck within `limit` deck cost by value per cost: the capture cards first, then the
// rest, with pure guard cards up to `guardBudget` in all. Field items never join.
std::vector<content::BattleCard*> PlanDeck(const std::vector<content::BattleCard*>& pool, int limit,
                                           const ElementWeights& against, int level, int guardBudget);

// What the monster shows for this turn.
struct MonsterTurn {
    int hp = 0;
    int guard = 0;
    int attack = 0;
    std::string element;
    bool capturable = false;  // the bot wants its card, or it falls only to a capture
    int partyHP = 0, partyMaxHP = 0;
};

// Of the ready cards, the ones to play: every attacker on an ordinary turn; none on a guard turn
// that would swallow a third of the volley (the attackers stay ready for the next turn, which
// also moves their rest off the monster's guard turns); guard cards only against a hit and heal
// cards only when the party is hurt (a card played for nothing rests into the next fight too);
// the capture card only in a turn that should kill a monster worth capturing.
std::vector<bool> PlanTurn(const std::vector<const content::BattleCard*>& ready, const MonsterTurn& monster,
                           bool heldBackLastTurn);

}  // namespace autoplay

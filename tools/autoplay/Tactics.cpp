/*
 * Turns card numbers into the bot's choices of deck and of play. Both rest on the same damage
 * estimate, taken from the battle rules: the deck averages it over the weighted monster elements,
 * the turn sums it against the one monster in front. Nothing is kept between calls, so the caller
 * has to pass in whether the last turn was held back.
 */
#include "Tactics.h"

#include <algorithm>
#include <optional>

#include "battle/BattleRules.h"
#include "content/BattleCard.h"
#include "content/Option.h"

namespace autoplay {

namespace {

int Hit(const content::BattleCard& card, const std::string& against, float supportRatio = 1.0f) {
    // The bot keeps the monsters' elements by their text.
    const std::optional<content::Element> monster = content::ParseElement(against);
    // An element text that does not parse gives the bare attack, without the support ratio.
    if (!monster) return card.attack;
    return battle::BattleRules::HitDamage(supportRatio, card.attack, battle::BattleRules::CriticalCalc(*monster, card.elementType),
                                          battle::BattleRules::RegistCalc(*monster, card.elementType), false);
}

bool IsCapture(const content::BattleCard& card) { return card.cardName == kCaptureName; }

}  // namespace

double CardValue(const content::BattleCard& card, const ElementWeights& against, int level) {
    double hit = 0, weights = 0;
    for (const auto& [element, weight] : against) {
        hit += weight * Hit(card, element);
        weights += weight;
    }
    // Weights 3 and 1 with hits of 20 and 12 give 72 / 4 = 18. Without weights this would divide
    // by zero, so the bare attack stands in.
    hit = weights > 0 ? hit / weights : card.attack;
    double support = 0;
    if (card.cardName == "攻撃サポート") support = 40 + level * 2;
    if (card.cardName == "防御サポート") support = 30 + level * 2;
    const double perUse = hit + 0.6 * card.guard + 0.5 * card.heal + support;
    // The added 1 is the turn of play itself: 18 with coolTime 2 counts as 6, and with coolTime 0
    // stays 18.
    return perUse / (std::max(0, card.coolTime) + 1);
}

double CrystalValue(const content::Option& crystal) { return crystal.attack + 0.6 * crystal.guard + 0.5 * crystal.heal; }

std::vector<content::BattleCard*> PlanDeck(const std::vector<content::BattleCard*>& pool, int limit,
                                           const ElementWeights& against, int level, int guardBudget) {
    std::vector<content::BattleCard*> deck, ranked;
    int cost = 0, captures = 0;
    for (content::BattleCard* card : pool) {
        if (card->cardType == content::CardKind::FieldItem) continue;
        if (!IsCapture(*card)) {
            ranked.push_back(card);
        } else if (captures < kCapturesKept && cost + card->cardRank <= limit) {
            deck.push_back(card);
            cost += card->cardRank;
            ++captures;
        }
    }
    const auto perCost = [&](const content::BattleCard* card) {
        // A rank below 1 divides by 1 here, though the deck cost still adds the rank itself.
        return CardValue(*card, against, level) / std::max(1, card->cardRank);
    };
    // Stable, so cards of equal worth stay in pool order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const content::BattleCard* a, const content::BattleCard* b) { return perCost(a) > perCost(b); });
    // Guard beyond a share of the party's HP stops nothing more: the rest of the cost attacks.
    int guard = 0;
    for (content::BattleCard* card : ranked) {
        const bool defender = card->attack == 0 && card->guard > 0;
        // Skips rather than stops, since a cheaper card further down may still fit. The guard
        // total is tested before adding: with a budget of 50, two guards of 30 go in and a third
        // does not.
        if (cost + card->cardRank > limit || perCost(card) <= 0 || (defender && guard >= guardBudget)) continue;
        deck.push_back(card);
        cost += card->cardRank;
        if (defender) guard += card->guard;
    }
    return deck;
}

std::vector<bool> PlanTurn(const std::vector<const content::BattleCard*>& ready, const MonsterTurn& monster,
                           bool heldBackLastTurn) {
    const bool support = std::any_of(ready.begin(), ready.end(), [](auto* c) { return c->cardName == "攻撃サポート"; });
    const float ratio = support ? battle::BattleRules::kAttackSupportRatio : 1.0f;
    int volley = 0;
    for (const content::BattleCard* card : ready)
        if (!IsCapture(*card)) volley += Hit(*card, monster.element, ratio);
    // The volley has to cover guard and HP together: 90 kills at guard 30 and HP 60, but not at HP
    // 61.
    const bool kills = volley >= monster.guard + monster.hp;
    // A guard that takes a third of the volley wastes it and puts every attacker to rest; twice
    // in a row means the monster guards every turn, and waiting gains nothing.
    const bool holdBack = !kills && !heldBackLastTurn && monster.guard * 3 > volley;
    const bool hit = monster.attack > 0;
    const int missing = monster.partyMaxHP - monster.partyHP;
    std::vector<bool> play(ready.size(), false);
    for (std::size_t i = 0; i < ready.size(); ++i) {
        const content::BattleCard& card = *ready[i];
        // A card that both attacks and guards is no defender here and follows the attackers.
        const bool defends = card.attack == 0 && (card.guard > 0 || card.heal > 0 || card.cardName == "防御サポート");
        // A heal of 40 is played once 20 HP are missing, so at least half of it is used.
        const bool needed = (hit && (card.guard > 0 || card.cardName == "防御サポート")) || (card.heal > 0 && missing * 2 >= card.heal);
        if (IsCapture(card)) {
            // The volley leaves captures out, so each adds only its own hit: 80 + 15 covers a
            // guard and HP of 90 together, and the card is played.
            play[i] = monster.capturable && volley + Hit(card, monster.element, ratio) >= monster.guard + monster.hp;
        } else if (defends) {
            play[i] = needed;
        } else {
            play[i] = !holdBack;
        }
    }
    return play;
}

}  // namespace autoplay

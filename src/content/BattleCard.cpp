/*
 * Turns a table row into a card and sums its crystals into attack, guard and heal. The constructor
 * copies the columns and checks the crystal ids but leaves the three sums at 0 until
 * LoadOptionData or LoadCardLevel runs. The crystal table must therefore be filled before any card
 * is built.
 */
#include "content/BattleCard.h"

#include <string_view>

#include "content/FieldError.h"
#include "content/IntegerText.h"
#include "content/OptionDatabase.h"

namespace content {

namespace {

const Option& CrystalOrThrow(int optionId) {
    if (const Option* crystal = OptionDatabase::Find(optionId)) return *crystal;
    throw FieldError("crystal " + std::to_string(optionId) + " has no row in the crystal table",
                     BattleCard::kBaseOptionColumn);
}

}  // namespace

BattleCard::BattleCard(const CardRow& row)
    : cardName(row.cardName),
      id(row.id),
      cardType(row.cardType),
      typeName(row.typeName),
      cardLevel(row.cardLevel),
      cardRank(row.cardRank),
      elementType(row.elementType),
      elementNum(row.elementNum),
      baseAttack(row.attack),
      baseGuard(row.guard),
      baseHeal(row.heal),
      coolTime(row.coolTime),
      maxUseCount(row.maxUseCount),
      cardInfo(row.cardInfo),
      optionList(ParseBaseOptions(row.baseOptionID)) {
    // Axes never read their crystals, but a dangling id is still a broken row for every kind.
    for (int optionId : optionList) CrystalOrThrow(optionId);
}

std::vector<int> BattleCard::ParseBaseOptions(const std::string& baseOptionID) {
    std::vector<int> ids;
    std::string_view rest = baseOptionID;
    // Takes one piece per pass: "3:7:7" yields 3, then 7, and the last piece, with no colon after
    // it, yields 7 and returns. Repeated ids are kept.
    for (;;) {
        std::size_t colon = rest.find(':');
        ids.push_back(ParseIntegerField(rest.substr(0, colon), kBaseOptionColumn));
        if (colon == std::string_view::npos) return ids;
        rest.remove_prefix(colon + 1);
    }
}

void BattleCard::LoadOptionData() { NumbersFromCrystals(); }

void BattleCard::LoadCardLevel() { NumbersFromCrystals(); }

void BattleCard::LoadCardLevel(int /*level*/) {}

void BattleCard::NumbersFromCrystals() {
    // Starts from zero so that repeated calls do not pile up. A crystal listed twice counts twice.
    attack = 0;
    guard = 0;
    heal = 0;
    for (int optionId : optionList) {
        const Option& crystal = CrystalOrThrow(optionId);
        attack += crystal.attack;
        guard += crystal.guard;
        heal += crystal.heal;
    }
}

}  // namespace content

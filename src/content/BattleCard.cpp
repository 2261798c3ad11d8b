#include "content/BattleCard.h"

#include <string_view>
#include <utility>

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

BattleCard::BattleCard(int id, std::string cardType, std::string typeName, std::string cardName, int cardLevel,
                       int cardRank, std::string elementType, int elementNum, int attack, int guard, int heal,
                       int coolTime, int maxUseCount, std::string cardInfo, const std::string& baseOptionID)
    : cardName(std::move(cardName)),
      id(id),
      cardType(std::move(cardType)),
      typeName(std::move(typeName)),
      cardLevel(cardLevel),
      cardRank(cardRank),
      elementType(std::move(elementType)),
      elementNum(elementNum),
      baseAttack(attack),
      baseGuard(guard),
      baseHeal(heal),
      coolTime(coolTime),
      maxUseCount(maxUseCount),
      cardInfo(std::move(cardInfo)),
      optionList(ParseBaseOptions(baseOptionID)) {
    // Axes never read their crystals, but a dangling id is still a broken row for every kind.
    for (int optionId : optionList) CrystalOrThrow(optionId);
}

std::vector<int> BattleCard::ParseBaseOptions(const std::string& baseOptionID) {
    std::vector<int> ids;
    std::string_view rest = baseOptionID;
    for (;;) {
        std::size_t colon = rest.find(':');
        ids.push_back(ParseIntegerField(rest.substr(0, colon), kBaseOptionColumn));
        if (colon == std::string_view::npos) return ids;
        rest.remove_prefix(colon + 1);
    }
}

void BattleCard::OptionDatabaseLoad() {}

void BattleCard::LoadOptionData() { NumbersFromCrystals(); }

void BattleCard::LoadCardLevel() { NumbersFromCrystals(); }

void BattleCard::LoadCardLevel(int /*level*/) {}

void BattleCard::NumbersFromCrystals() {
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

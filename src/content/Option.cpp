/*
 * Fills a crystal from the ten values of its row, taking over both strings and checking nothing;
 * the rank and element rules are in TableRules.cpp.
 */
#include "content/Option.h"

#include <utility>

namespace content {

Option::Option(int id, std::string name, int attack, int guard, int heal, int coolTime, std::string info,
               Element elementType, int elementNum, int rank)
    : id(id),
      name(std::move(name)),
      attack(attack),
      guard(guard),
      heal(heal),
      coolTime(coolTime),
      info(std::move(info)),
      elementType(elementType),
      elementNum(elementNum),
      rank(rank) {}

}  // namespace content

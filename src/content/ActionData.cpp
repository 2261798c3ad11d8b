/*
 * Builds an action step from three table texts, parsing each as an integer.
 */
#include "content/ActionData.h"

#include "content/IntegerText.h"

namespace content {

ActionData::ActionData(std::string_view attack, std::string_view guard, std::string_view heal)
    : attack(ParseIntegerField(attack)), guard(ParseIntegerField(guard)), heal(ParseIntegerField(heal)) {}

}  // namespace content

/*
 * Leaves arranging the hand to handRow, which must be set beforehand.
 */
#include "battle/CardAreaSpaceAdjustment.h"

#include "platform/PagedRow.h"

namespace battle {

void CardAreaSpaceAdjustment::HandAreaAjustment() { handRow->Arrange(); }

}  // namespace battle

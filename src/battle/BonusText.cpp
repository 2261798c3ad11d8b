/*
 * Fills both texts from the bonus table, or empties them without a bonus.
 */
#include "battle/BonusText.h"

#include "platform/Text.h"

namespace battle {

void BonusText::ShowBonus() {
    bonusNameText->text = bonusType ? content::FactsOf(*bonusType).label : "";
    bonusRatioText->text = bonusType ? content::FactsOf(*bonusType).shownRatio : "";
}

}  // namespace battle

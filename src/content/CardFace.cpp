#include "content/CardFace.h"

#include "content/ElementColor.h"
#include "content/MonsterCardDatabase.h"
#include "content/OptionDatabase.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace content {

std::string CardFrameSprite(const BattleCard& card) {
    const std::size_t crystals = card.optionList.size();
    if (crystals == kMaxCrystals) return "CardFrame/3";
    // Only monster cards take crystals; any other card has its own id space, so comparing it
    // with the monster card of the same id would call it upgraded when it is not.
    if (card.cardType != "MonsterCard") return "CardFrame/1";
    const auto* table = MonsterCardDatabase::instance;
    if (!table || card.id < 0 || static_cast<std::size_t>(card.id) >= table->cards.size()) return "CardFrame/1";
    return table->cards[static_cast<std::size_t>(card.id)].optionList.size() == crystals ? "CardFrame/1"
                                                                                         : "CardFrame/2";
}

int ElementBadgeSlot(const std::string& elementType) {
    static const std::array<std::string, 5> kElements{"火", "水", "風", "土", "聖"};
    for (std::size_t slot = 0; slot < kElements.size(); ++slot)
        if (elementType == kElements[slot]) return static_cast<int>(slot);
    return -1;
}

void AddCrystalLines(platform::Node& area, const BattleCard& card) {
    for (int optionId : card.optionList) {
        const auto* crystal = OptionDatabase::Find(optionId);
        if (!crystal) continue;
        auto& line = area.AddChild("optionObj");
        line.size = {276, 60};
        line.AddComponent<platform::Text>(crystal->name + "  " + crystal->info, 18,
                                          ElementColor().SetElementColor(crystal->elementNum), platform::TextAlign::Left);
    }
}

}  // namespace content

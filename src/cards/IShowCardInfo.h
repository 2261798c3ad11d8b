#pragma once

namespace content {
class BattleCard;
}

namespace cards {

// Offered by the lists whose tiles open a card's details; a tile asks its nearest owner.
class IShowCardInfo {
public:
    virtual ~IShowCardInfo() = default;
    virtual void ShowCardInfo(content::BattleCard& card) = 0;
};

}  // namespace cards

#pragma once

#include "platform/Component.h"

namespace content {
class BattleCard;
}
namespace platform {
class Image;
class Node;
class Text;
}  // namespace platform

namespace cards {

// The small card picture of every deck and repository list. It refers to the card in the
// run's list (never a copy), so it must be rebuilt whenever that list changes.
class DeckListObj : public platform::Component {
public:
    bool OnPointerClick(const platform::PointerEvent&) override;

    // Draws the tile from its card: picture, frame, element badge, uses left, cool time.
    void CardDataLoad();
    // Hands the card to the nearest list above the tile that shows card details.
    void DetailOn();
    void ElementSet();
    void CheckCoolTime();

    content::BattleCard* battleCard = nullptr;

    platform::Image* cardFrame = nullptr;
    platform::Image* cardImage = nullptr;
    platform::Node* turnImage = nullptr;
    platform::Image* elementBadge = nullptr;
    platform::Text* useCountText = nullptr;

private:
    void ShowUsesLeft();
};

// The tile template: builds a tile for `card` into `parent` and draws it at once.
DeckListObj& BuildDeckListObj(platform::Node& parent, content::BattleCard& card);

}  // namespace cards

#pragma once

#include "platform/Component.h"
#include "platform/Vec.h"

namespace content {
class BattleCard;
}
namespace platform {
class Image;
class Node;
class Text;
}  // namespace platform

namespace field {

class MapManager;

// A card of the field's hand: picture, frame, name, element badge, uses left and cool time. A tap
// opens the card detail panel.
class FieldBattleCardObj : public platform::Component {
public:
    // The tile a finger taps: eight fit the screen's width, seven between the page buttons.
    static constexpr platform::Vec2 kTileSize{82, 96};
    // The card drawn inside it.
    static constexpr platform::Vec2 kSize{200, 280};
    static constexpr float kScale = 0.33f;

    void Awake() override;

    void CardDataLoad();
    void ElementSet();
    void CheckCoolTime();
    void CardDetailShow();

    // A card of the run's deck; the hand is rebuilt whenever the deck changes.
    content::BattleCard* battleCard = nullptr;
    platform::Image* cardFrame = nullptr;
    platform::Image* cardImage = nullptr;
    platform::Image* elementBadge = nullptr;
    platform::Text* useCountText = nullptr;
    platform::Node* turnImage = nullptr;
    platform::Text* cardNameText = nullptr;
    MapManager* mapManager = nullptr;

    // A hand card for `card` in `handArea`, loaded.
    static FieldBattleCardObj& Build(platform::Node& handArea, content::BattleCard& card, MapManager& mapManager);
};

}  // namespace field

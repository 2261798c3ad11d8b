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

namespace battle {

class BattleManager;

// A card of the battle hand: a tap selects it for this turn, a long press shows its details.
class BattleCardObj : public platform::Component {
public:
    static constexpr float PressTime = 0.25f;

    void Awake() override;
    void Update(float dt) override;
    bool NeedsFrames() const override;
    bool OnPointerDown(const platform::PointerEvent&) override;
    bool OnPointerUp(const platform::PointerEvent&) override;

    void SetSelectCard(int value);
    void PointerDown();
    void PointerUp();
    void CardDataLoad();
    void ElementSet();
    void CheckCoolTime();
    void ShowCardInfo();

    // A battle-local copy owned by the controller's deck.
    content::BattleCard* battleCard = nullptr;
    int selectCard = 0;
    platform::Image* cardFrame = nullptr;
    platform::Image* cardImage = nullptr;
    platform::Node* selectImage = nullptr;
    platform::Node* turnImage = nullptr;
    platform::Image* elementBadge = nullptr;
    platform::Text* useCountText = nullptr;
    platform::Text* ctValue = nullptr;
    platform::Text* cardNameText = nullptr;
    bool isPressDown = false;

    BattleManager* battleManager = nullptr;

private:
    platform::Sequence PressTimer();
};

}  // namespace battle

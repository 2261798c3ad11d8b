#include "field/FieldBattleCardObj.h"

#include "content/BattleCard.h"
#include "content/CardFace.h"
#include "field/MapManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace field {

void FieldBattleCardObj::Awake() {
    RegisterOperation("CheckCoolTime", [this] { CheckCoolTime(); });
}

void FieldBattleCardObj::CardDataLoad() {
    cardImage->sprite = battleCard->PicturePath();
    cardImage->SetNativeSize();
    if (battleCard->cardType != "MonsterCard")
        cardImage->node().scale = 1.3f;
    else
        cardFrame->sprite = content::CardFrameSprite(*battleCard);
    ElementSet();
    CheckCoolTime();
}

void FieldBattleCardObj::ElementSet() {
    const int slot = content::ElementBadgeSlot(battleCard->elementType);
    elementBadge->node().SetActive(slot >= 0);
    if (slot >= 0) elementBadge->sprite = elementBadges[static_cast<std::size_t>(slot)];
    const int usesLeft = battleCard->maxUseCount - battleCard->useCount;
    useCountText->node().SetActive(usesLeft >= 0);
    useCountText->text = std::to_string(usesLeft);
}

void FieldBattleCardObj::CheckCoolTime() {
    if (battleCard->turn < 1) {
        turnImage->SetActive(false);
        return;
    }
    turnImage->SetActive(true);
    if (auto* label = turnImage->ChildCount() > 0 ? turnImage->Child(0)->GetComponent<platform::Text>() : nullptr)
        label->text = std::to_string(battleCard->turn) + " ターン";
}

void FieldBattleCardObj::CardDetailShow() {
    if (mapManager && battleCard) mapManager->ShowCardInfo(*battleCard);
}

FieldBattleCardObj& FieldBattleCardObj::Build(platform::Node& handArea, content::BattleCard& card, MapManager& mapManager) {
    auto& root = handArea.AddChild("fieldBattleCardObj");
    root.size = kSize;
    root.scale = kScale;
    auto& obj = root.AddComponent<FieldBattleCardObj>();
    obj.battleCard = &card;
    obj.mapManager = &mapManager;
    obj.cardFrame = &root.AddComponent<platform::Image>("CardFrame/1");
    root.AddComponent<platform::Button>([&obj] { obj.CardDetailShow(); });

    auto& picture = root.AddChild("cardImage", {0, 0}, {154, 216});
    obj.cardImage = &picture.AddComponent<platform::Image>();
    obj.cardImage->raycastTarget = false;
    auto& badge = root.AddChild("elementBadge", {-68, 108}, {52, 52});
    obj.elementBadge = &badge.AddComponent<platform::Image>();
    obj.elementBadge->raycastTarget = false;
    auto& uses = root.AddChild("useCountText", {70, 110}, {60, 50});
    obj.useCountText = &uses.AddComponent<platform::Text>("", 40, platform::Color::White());
    auto& turn = root.AddChild("turnImage", {0, -90}, {190, 70});
    obj.turnImage = &turn;
    turn.AddComponent<platform::Image>("", platform::Color{0, 0, 0, 0.7f}).raycastTarget = false;
    auto& turnText = turn.AddChild("turnText");
    turnText.size = turn.size;
    turnText.AddComponent<platform::Text>("", 40, platform::Color::White());
    obj.CardDataLoad();
    return obj;
}

}  // namespace field

/*
 * Draws one card of the field's hand from the deck card it points at, and turns a tap into a
 * request for that card's details. Build makes the nodes, stores the card and the map manager, and
 * then calls CardDataLoad, which fills the picture, badge and uses and ends with the cool time.
 * CheckCoolTime can also run alone when just the turns have changed. The tile holds a pointer to
 * the card, not a copy, so the card has to outlive the tile.
 */
#include "field/FieldBattleCardObj.h"

#include "content/BattleCard.h"
#include "content/CardFace.h"
#include "field/MapManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace field {

// Registering the check by name lets it be run through the node, without a pointer to this
// component.
void FieldBattleCardObj::Awake() {
    RegisterOperation("CheckCoolTime", [this] { CheckCoolTime(); });
}

void FieldBattleCardObj::CardDataLoad() {
    cardImage->sprite = battleCard->PicturePath();
    cardImage->SetNativeSize();
    if (cardNameText) cardNameText->text = battleCard->cardName;
    // Cards other than monsters get a larger picture and keep the frame given in Build; a
    // monster's picture stays at its native size and its frame depends on the card.
    if (battleCard->cardType != content::CardKind::Monster)
        cardImage->node().scale = 1.3f;
    else
        cardFrame->sprite = content::CardFrameSprite(*battleCard);
    ElementSet();
    CheckCoolTime();
}

void FieldBattleCardObj::ElementSet() {
    // A negative slot means the element has no badge. The badge is hidden then, and the array is
    // not indexed with the negative number.
    const int slot = content::ElementBadgeSlot(battleCard->elementType);
    elementBadge->node().SetActive(slot >= 0);
    if (slot >= 0) elementBadge->sprite = elementBadges[static_cast<std::size_t>(slot)];
    // With a maximum of 5 and 3 uses spent the tile shows 2, and at 5 of 5 it still shows 0. A
    // negative result, such as a maximum of -1 with no uses spent, hides the counter.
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
    // The label is found by position: Build makes turnText the first child of turnImage. Another
    // child placed before it would leave the number without an update.
    if (auto* label = turnImage->ChildCount() > 0 ? turnImage->Child(0)->GetComponent<platform::Text>() : nullptr)
        label->text = std::to_string(battleCard->turn) + " ターン";
}

void FieldBattleCardObj::CardDetailShow() {
    if (mapManager && battleCard) mapManager->ShowCardInfo(*battleCard);
}

// A tile a finger can take (kTileSize), the card drawn small inside it, and over the card
// what a player reads: the name, the uses left and the turns until it is ready again.
FieldBattleCardObj& FieldBattleCardObj::Build(platform::Node& handArea, content::BattleCard& card, MapManager& mapManager) {
    auto& root = handArea.AddChild("fieldBattleCardObj");
    root.size = kTileSize;
    auto& obj = root.AddComponent<FieldBattleCardObj>();
    obj.battleCard = &card;
    obj.mapManager = &mapManager;
    root.AddComponent<platform::Button>([&obj] { obj.CardDetailShow(); });

    auto& face = root.AddChild("card", {0, 0}, kSize);
    // The card of 200 by 280 is drawn at about 66 by 92, which fits the tile of 82 by 96.
    face.scale = kScale;
    obj.cardFrame = &face.AddComponent<platform::Image>("CardFrame/1");
    auto& picture = face.AddChild("cardImage", {0, 0}, {154, 216});
    obj.cardImage = &picture.AddComponent<platform::Image>();
    obj.cardImage->raycastTarget = false;
    auto& badge = face.AddChild("elementBadge", {-68, 108}, {52, 52});
    obj.elementBadge = &badge.AddComponent<platform::Image>();
    obj.elementBadge->raycastTarget = false;

    const float top = kTileSize.y / 2;
    // The tile's corner is at (41, 48), so a box of 28 centred at (27, 34) ends exactly in that
    // corner.
    auto& uses = root.AddChild("useCountText", {kTileSize.x / 2 - 14, top - 14}, {28, 28});
    uses.AddComponent<platform::Image>("", platform::Color{0, 0, 0, 0.6f}).raycastTarget = false;
    obj.useCountText = &uses.AddComponent<platform::Text>("", 20, platform::Color::White());
    auto& turn = root.AddChild("turnImage", {0, 6}, {kTileSize.x, 30});
    obj.turnImage = &turn;
    turn.AddComponent<platform::Image>("", platform::Color{0, 0, 0, 0.7f}).raycastTarget = false;
    auto& turnText = turn.AddChild("turnText");
    turnText.size = turn.size;
    turnText.AddComponent<platform::Text>("", 20, platform::Color::White());
    auto& nameStrip = root.AddChild("cardNameStrip", {0, -top + 19}, {kTileSize.x, 38});
    nameStrip.AddComponent<platform::Image>("", platform::Color{0, 0, 0, 0.6f}).raycastTarget = false;
    auto& name = nameStrip.AddChild("cardNameText", {0, 0}, {kTileSize.x - 4, 38});
    obj.cardNameText = &name.AddComponent<platform::Text>(card.cardName, 17, platform::Color::White());
    // Loading comes last because it uses the card and the image and text pointers set above, most
    // of them without a null check.
    obj.CardDataLoad();
    return obj;
}

}  // namespace field

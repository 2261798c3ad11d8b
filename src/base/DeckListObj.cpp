/*
 * Draws one deck card as a clickable tile and passes clicks on to whichever panel shows card
 * details. BuildDeckListObj creates the nodes, stores pointers to them in the tile and then has
 * CardDataLoad fill them from the card. The tile borrows the card rather than copying it, so the
 * card must outlive the tile. Later changes to the card appear once CardDataLoad, or the method
 * for the changed part, runs again.
 */
#include "base/DeckListObj.h"

#include "base/IShowCardInfo.h"
#include "content/BattleCard.h"
#include "content/CardFace.h"
#include "content/MonsterCardDatabase.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace base {

namespace {

constexpr platform::Vec2 kTileSize{200, 280};
constexpr platform::Vec2 kPictureFallbackSize{180, 250};

platform::Text& AddText(platform::Node& parent, const std::string& name, platform::Vec2 position, platform::Vec2 size,
                        float fontSize) {
    auto& node = parent.AddChild(name, position, size);
    return node.AddComponent<platform::Text>("", fontSize, platform::Color::White());
}

}  // namespace

const std::array<std::string, 5> DeckListObj::kElementBadgeSprites = {
    "ElementBadge/0", "ElementBadge/1", "ElementBadge/2", "ElementBadge/3", "ElementBadge/4"};

bool DeckListObj::OnPointerClick(const platform::PointerEvent&) {
    DetailOn();
    return true;
}

// Refreshes the whole tile and does nothing without a card. The helpers it calls read `battleCard`
// unchecked, so they rely on this test.
void DeckListObj::CardDataLoad() {
    if (!battleCard) return;
    cardImage->sprite = battleCard->PicturePath();
    cardImage->node().size = kPictureFallbackSize;
    cardImage->SetNativeSize();
    const bool monster = battleCard->cardType == content::CardKind::Monster;
    // Set in both branches, so a tile reloaded with another kind of card does not keep the old
    // scale.
    cardImage->node().scale = monster ? 0.75f : 1;
    cardFrame->sprite = monster ? content::CardFrameSprite(*battleCard) : "CardFrame/1";
    ElementSet();
    ShowUsesLeft();
    CheckCoolTime();
}

// The search starts at the tile's parent, so the tile needs no pointer to its panel. Without an
// IShowCardInfo above it, a click shows nothing.
void DeckListObj::DetailOn() {
    if (!battleCard || !node().parent()) return;
    if (auto* owner = node().parent()->GetComponentInParent<IShowCardInfo>()) owner->ShowCardInfo(*battleCard);
}

void DeckListObj::ElementSet() {
    const int slot = content::ElementBadgeSlot(battleCard->elementType);
    // A negative slot means no badge. The node is hidden, and the array is not indexed with that
    // number.
    elementBadge->node().SetActive(slot >= 0);
    if (slot >= 0) elementBadge->sprite = elementBadges[static_cast<std::size_t>(slot)];
}

void DeckListObj::ShowUsesLeft() {
    const int usesLeft = battleCard->maxUseCount - battleCard->useCount;
    // With a maximum of 3 and 1 use, 2 is shown; 0 is still shown. A negative result, such as a
    // maximum of -1 with no uses, hides the counter.
    useCountText->node().SetActive(usesLeft >= 0);
    useCountText->text = std::to_string(usesLeft);
}

void DeckListObj::CheckCoolTime() {
    const bool resting = battleCard->turn > 0;
    turnImage->SetActive(resting);
    if (!resting) return;
    // The label is found by position: it must stay the first child of `turnImage`, as
    // BuildDeckListObj adds it.
    if (auto* text = turnImage->Child(0)->GetComponent<platform::Text>())
        text->text = std::to_string(battleCard->turn) + " ターン";
}

DeckListObj& BuildDeckListObj(platform::Node& parent, content::BattleCard& card) {
    auto& root = parent.AddChild("DeckListObj");
    root.size = kTileSize;
    auto& tile = root.AddComponent<DeckListObj>();
    tile.battleCard = &card;

    auto& frame = root.AddChild("cardFrame");
    frame.size = kTileSize;
    tile.cardFrame = &frame.AddComponent<platform::Image>("CardFrame/1");
    auto& picture = root.AddChild("cardImage");
    picture.size = kPictureFallbackSize;
    tile.cardImage = &picture.AddComponent<platform::Image>();

    auto& badge = root.AddChild("elementBadge", {70, 110}, {48, 48});
    tile.elementBadge = &badge.AddComponent<platform::Image>();

    auto& uses = root.AddChild("useCountText", {-66, -112}, {56, 44});
    uses.AddComponent<platform::Image>("", platform::Color{0, 0, 0, 0.7f}).raycastTarget = false;
    tile.useCountText = &uses.AddComponent<platform::Text>("", 30, platform::Color::White());

    // The cool-time marker dims the whole card, so it is drawn last.
    auto& turn = root.AddChild("turnImage");
    turn.size = kTileSize;
    turn.AddComponent<platform::Image>("", platform::Color{0, 0, 0, 0.6f});
    AddText(turn, "turnText", {0, 0}, {kTileSize.x, 60}, 36);
    tile.turnImage = &turn;

    // Must come after all the pointers above are set, since loading writes through them unchecked.
    tile.CardDataLoad();
    return tile;
}

}  // namespace base

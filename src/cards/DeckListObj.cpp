/*
 * Builds a deck list tile and keeps it showing its card. BuildDeckListObj creates the child nodes,
 * binds them to the tile and then calls CardDataLoad, which can be called again whenever the card
 * changes. A tap goes through DetailOn to the nearest IShowCardInfo above the tile. The tile only
 * points at the caller's card, so the card must outlive it.
 */
#include "cards/DeckListObj.h"

#include "cards/CardFace.h"
#include "cards/IShowCardInfo.h"
#include "content/BattleCard.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "ui/Kit.h"

namespace cards {

namespace {

constexpr platform::Vec2 kTileSize{200, 280};
constexpr platform::Vec2 kPictureFallbackSize{180, 250};

}  // namespace

// Returns true even when DetailOn finds no card or no owner to show it.
bool DeckListObj::OnPointerClick(const platform::PointerEvent&) {
    DetailOn();
    return true;
}

void DeckListObj::CardDataLoad() {
    if (!battleCard) return;
    cardImage->sprite = battleCard->PicturePath();
    // Set before SetNativeSize so that a missing picture keeps a card's proportions, and so that
    // no size from an earlier load lingers.
    cardImage->node().size = kPictureFallbackSize;
    cardImage->SetNativeSize();
    const bool monster = battleCard->cardType == content::CardKind::Monster;
    cardImage->node().scale = monster ? 0.75f : 1;
    // Other kinds skip CardFrameSprite, which would give them "CardFrame/3" at ten crystals.
    cardFrame->sprite = monster ? cards::CardFrameSprite(*battleCard) : "CardFrame/1";
    ElementSet();
    ShowUsesLeft();
    CheckCoolTime();
}

void DeckListObj::DetailOn() {
    if (!battleCard || !node().parent()) return;
    if (auto* owner = node().parent()->GetComponentInParent<IShowCardInfo>()) owner->ShowCardInfo(*battleCard);
}

// This and the two methods below use battleCard unchecked; CardDataLoad tests it before calling
// them.
void DeckListObj::ElementSet() { ShowElementBadge(*elementBadge, *battleCard); }

// The qualifier is required: inside the class this method's name hides the free function.
void DeckListObj::ShowUsesLeft() { cards::ShowUsesLeft(*useCountText, *battleCard); }

void DeckListObj::CheckCoolTime() { ShowRest(*turnImage, *battleCard); }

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
    // Shares a node with its dark backing, so hiding the label hides both.
    tile.useCountText = &uses.AddComponent<platform::Text>("", 30, platform::Color::White());

    // The cool-time marker dims the whole card, so it is drawn last.
    auto& turn = root.AddChild("turnImage");
    turn.size = kTileSize;
    turn.AddComponent<platform::Image>("", platform::Color{0, 0, 0, 0.6f});
    // Must stay the marker's first child, because ShowRest writes the turns there.
    ui::AddText(turn, "turnText", "", {0, 0}, {kTileSize.x, 60}, 36, platform::TextAlign::Center, platform::Color::White());
    tile.turnImage = &turn;

    // Comes last, since it writes through every pointer bound above.
    tile.CardDataLoad();
    return tile;
}

}  // namespace cards

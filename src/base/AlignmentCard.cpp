/*
 * Lets a tile be dragged out of its list and swapped with the tile it is dropped on. OnBeginDrag
 * moves the tile to the canvas and leaves a placeholder in its slot; OnDrag follows the pointer
 * and marks the tile below; OnEndDrag settles the final index, puts the tile back and destroys the
 * placeholder. A live placeholder is the sign of a drag in progress, so the later steps do nothing
 * without one.
 */
#include "base/AlignmentCard.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"

namespace base {

namespace {

void PlayEquip() {
    if (auto* sound = audio::SoundManager::instanceSM) sound->Equip();
}

}  // namespace

bool AlignmentCard::OnBeginDrag(const platform::PointerEvent&) {
    if (placeholder) return true;
    PlayEquip();
    parentToReturnTo = node().parent();
    // Put back where it was picked up when released away from any tile.
    index = node().SiblingIndex();
    auto& holder = parentToReturnTo->AddChild("placeholder", node().position, node().size);
    holder.scale = node().scale;
    holder.SetSiblingIndex(index);
    placeholder = holder.Ref();
    if (!canvas) canvas = &node().engine().ScreenRoot();
    // Read before the move, because under the canvas the scales of the former parents no longer
    // apply.
    const float scale = node().WorldScale();
    node().SetParent(*canvas);
    node().scale = scale;
    CatchHits(false);
    return true;
}

bool AlignmentCard::OnDrag(const platform::PointerEvent& event) {
    if (!placeholder) return false;
    node().position = event.position;
    Hover(ZoneUnder(event));
    return true;
}

// The drop is taken before the end of the drag, so that the tile goes back at the place the
// drop decided.
bool AlignmentCard::OnEndDrag(const platform::PointerEvent& event) {
    platform::Node* holder = placeholder.get();
    if (!holder || !parentToReturnTo) return false;
    if (DragZone* zone = ZoneUnder(event)) DropOn(*zone);
    // Must come while the placeholder lives, since Hover takes the normal scale from it.
    Hover(nullptr);
    PlayEquip();
    const float scale = holder->scale;
    node().SetParent(*parentToReturnTo, index);
    node().scale = scale;
    CatchHits(true);
    holder->Destroy();
    placeholder = {};
    if (rearranged) rearranged();
    return true;
}

DragZone* AlignmentCard::ZoneUnder(const platform::PointerEvent& event) const {
    if (!event.over) return nullptr;
    auto* zone = event.over->GetComponentInParent<DragZone>();
    if (!zone || &zone->node() == &node() || zone->node().parent() != parentToReturnTo) return nullptr;
    return zone;
}

void AlignmentCard::DropOn(DragZone& zone) {
    const int p = placeholder.get()->SiblingIndex();
    const int z = zone.node().SiblingIndex();
    // The index counts the placeholder, which is still in the list. With A, placeholder, C, D and
    // a drop on D, p is 1 and z is 3: D moves to 1, giving A, D, placeholder, C, and the tile goes
    // in at 4, so A, D, C, tile remains.
    index = p < z ? z + 1 : z;
    zone.node().SetSiblingIndex(p);
}

void AlignmentCard::Hover(DragZone* zone) {
    platform::Node* now = zone ? &zone->node() : nullptr;
    platform::Node* before = hovered.get();
    if (now == before) return;
    const float base = placeholder ? placeholder.get()->scale : 1;
    if (before) before->scale = base;
    if (now) now->scale = base * 1.1f;
    hovered = now ? now->Ref() : platform::NodeRef{};
}

void AlignmentCard::CatchHits(bool catchHits) {
    if (!catchHits) {
        hitImages.clear();
        // Only images that were hit targets are switched off and noted, so the pointer finds the
        // tile beneath and the later call restores exactly those.
        node().Walk([this](platform::Node& n) {
            if (auto* image = n.GetComponent<platform::Image>(); image && image->raycastTarget) {
                image->raycastTarget = false;
                hitImages.push_back(image);
            }
        });
        return;
    }
    for (auto* image : hitImages) image->raycastTarget = true;
    hitImages.clear();
}

}  // namespace base

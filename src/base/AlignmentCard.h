#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"

namespace platform {
class Image;
}

namespace base {

// The drop behaviour of an alignment tile: it has no state; the dragged tile asks for it.
class DragZone : public platform::Component {};

// Dragging a tile of the alignment view: the tile follows the finger above everything, a
// placeholder keeps its place, a tile under the finger grows, and dropping on it makes the
// two change places. The deck itself is written only when the view is confirmed.
class AlignmentCard : public platform::Component {
public:
    bool OnBeginDrag(const platform::PointerEvent& event) override;
    bool OnDrag(const platform::PointerEvent& event) override;
    bool OnEndDrag(const platform::PointerEvent& event) override;

    // Where the tile is put back when the drag ends.
    int index = 0;
    platform::NodeRef placeholder;
    platform::Node* parentToReturnTo = nullptr;
    platform::Node* canvas = nullptr;
    // Lays the list out again once the tile is back in it.
    std::function<void()> rearranged;

private:
    DragZone* ZoneUnder(const platform::PointerEvent& event) const;
    void DropOn(DragZone& zone);
    void Hover(DragZone* zone);
    void CatchHits(bool catchHits);

    platform::NodeRef hovered;
    std::vector<platform::Image*> hitImages;
};

}  // namespace base

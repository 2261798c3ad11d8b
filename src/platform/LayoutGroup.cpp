#include "platform/LayoutGroup.h"

#include "platform/Node.h"

namespace platform {

void LayoutGroup::Arrange() {
    if (!layoutEnabled) return;
    items.clear();  // kept between frames: arranging runs every frame and should not allocate
    for (auto& child : node().children())
        if (child->activeSelf() && !child->IsDestroyed()) items.push_back(child.get());
    if (items.empty()) return;

    if (kind == Kind::Grid) {
        const int perRow = columns > 0 ? columns : 1;
        const Vec2 origin{-node().size.x / 2 + cellSize.x / 2, node().size.y / 2 - cellSize.y / 2};
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int col = static_cast<int>(i) % perRow;
            const int row = static_cast<int>(i) / perRow;
            items[i]->position = {origin.x + col * (cellSize.x + spacing), origin.y - row * (cellSize.y + spacing)};
        }
        return;
    }
    const bool horizontal = kind == Kind::Horizontal;
    float extents = 0;
    for (Node* item : items) extents += (horizontal ? item->size.x : item->size.y) * item->scale;
    const float gaps = static_cast<float>(items.size() - 1);
    float gap = spacing;
    const float room = horizontal ? node().size.x : node().size.y;
    if (fitToNode && gaps > 0 && extents + gap * gaps > room) gap = (room - extents) / gaps;
    float cursor = -(extents + gap * gaps) / 2;
    for (Node* item : items) {
        const float extent = (horizontal ? item->size.x : item->size.y) * item->scale;
        const float centre = cursor + extent / 2;
        item->position = horizontal ? Vec2{centre, 0} : Vec2{0, -centre};
        cursor += extent + gap;
    }
}

}  // namespace platform

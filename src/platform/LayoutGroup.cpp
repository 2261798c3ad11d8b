/*
 * Works out a place for each shown child of a node and hands it to a callback, so that setting
 * positions and checking them share the same arithmetic. Arrange passes a callback that stores the
 * place, NeedsFrames one that only compares it, and neither does anything while layoutEnabled is
 * off. Places are relative to the node's centre with y growing upward, so later grid rows and
 * later column items get smaller y values.
 */
#include "platform/LayoutGroup.h"

#include "platform/Node.h"

namespace platform {

namespace {
bool IsItem(const Node& child) { return child.activeSelf() && !child.IsDestroyed(); }
}  // namespace

template <class Place>
void LayoutGroup::Lay(Place&& place) const {
    std::size_t count = 0;
    for (auto& child : node().children()) count += IsItem(*child) ? 1 : 0;
    if (count == 0) return;

    if (kind == Kind::Grid) {
        const int perRow = columns > 0 ? columns : 1;
        const Vec2 origin{-node().size.x / 2 + cellSize.x / 2, node().size.y / 2 - cellSize.y / 2};
        std::size_t i = 0;
        for (auto& child : node().children()) {
            if (!IsItem(*child)) continue;
            const int col = static_cast<int>(i) % perRow;
            const int row = static_cast<int>(i) / perRow;
            place(*child, Vec2{origin.x + col * (cellSize.x + spacing), origin.y - row * (cellSize.y + spacing)});
            ++i;
        }
        return;
    }
    const bool horizontal = kind == Kind::Horizontal;
    float extents = 0;
    for (auto& child : node().children())
        if (IsItem(*child)) extents += (horizontal ? child->size.x : child->size.y) * child->scale;
    const float gaps = static_cast<float>(count - 1);
    float gap = spacing;
    const float room = horizontal ? node().size.x : node().size.y;
    // Three items 100 wide with spacing 20 need 340; in a room of 280 the gap becomes (280 - 300)
    // / 2 = -10, so neighbours overlap by 10. A single item has no gaps and must not reach the
    // division.
    if (fitToNode && gaps > 0 && extents + gap * gaps > room) gap = (room - extents) / gaps;
    float cursor = -(extents + gap * gaps) / 2;
    for (auto& child : node().children()) {
        if (!IsItem(*child)) continue;
        const float extent = (horizontal ? child->size.x : child->size.y) * child->scale;
        const float centre = cursor + extent / 2;
        place(*child, horizontal ? Vec2{centre, 0} : Vec2{0, -centre});
        cursor += extent + gap;
    }
}

// Arranging never allocates: it runs every frame.
void LayoutGroup::Arrange() {
    if (!layoutEnabled) return;
    Lay([](Node& item, Vec2 at) { item.position = at; });
}

bool LayoutGroup::NeedsFrames() const {
    if (!layoutEnabled) return false;
    bool misplaced = false;
    // Exact comparison works here because Arrange stored the result of this same calculation;
    // unchanged inputs give identical floats.
    Lay([&](const Node& item, Vec2 at) { misplaced = misplaced || item.position != at; });
    return misplaced;
}

}  // namespace platform

#pragma once

#include "platform/Component.h"
#include "platform/Vec.h"

namespace platform {

class Node;

// Places the active children of its node in a row, a column or a grid, every frame while on.
// Rows run left to right and columns top to bottom, centred on the node; a grid fills rows of
// `columns` cells from the top left of the node's rectangle.
class LayoutGroup : public Component {
public:
    enum class Kind { Horizontal, Vertical, Grid };

    explicit LayoutGroup(Kind kind = Kind::Horizontal, float spacing = 0) : kind(kind), spacing(spacing) {}

    Kind kind;
    float spacing;
    Vec2 cellSize{100, 100};  // grid only
    int columns = 1;          // grid only
    bool layoutEnabled = true;
    // Rows and columns only: never longer than the node. Past that the spacing tightens, so
    // the items overlap evenly and every one keeps a strip of its own.
    bool fitToNode = false;

    void Update(float) override { Arrange(); }
    // Only while some item is not where the layout puts it (an item shown, hidden or resized).
    bool NeedsFrames() const override;
    void Arrange();

private:
    // Calls place(item, position) for every shown child, in order.
    template <class Place>
    void Lay(Place&& place) const;
};

}  // namespace platform

#pragma once

#include <functional>
#include <utility>

#include "platform/Component.h"
#include "platform/Pages.h"
#include "platform/Vec.h"

namespace platform {

class Button;
class Node;
class Text;

// A row of items (a hand of cards) that never overlap: when they do not all fit the node's
// width side by side, it shows them a page at a time between two page buttons, and the items
// of the other pages are hidden. Every item keeps its whole width as a tap target, whatever
// the count. The items are the node's children; the buttons are its siblings.
class PagedRow : public Component {
public:
    static constexpr float kButtonWidth = 52;
    static constexpr float kSpacing = 4;

    void Update(float) override { Arrange(); }
    bool NeedsFrames() const override;
    void Arrange();

    int Page() const { return page; }
    int PageCount() const;
    int PerPage() const;
    // The page that holds `item`, or -1 when it is not an item of the row.
    int PageOf(const Node& item) const;
    void ShowPage(int wanted);
    void NextPage() { ShowPage(page + 1); }
    void PreviousPage() { ShowPage(page - 1); }

    Button* previousButton = nullptr;
    Button* nextButton = nullptr;
    Text* pageText = nullptr;  // "2/4" on the next button
    // Items a player must not lose sight of (chosen cards): a page button lights up while the
    // pages on its side hold one.
    std::function<bool(const Node&)> marked;
    static constexpr Color kButtonColour{0.98f, 0.95f, 0.86f, 0.92f};
    static constexpr Color kLitColour{1, 0.85f, 0.2f, 1};

private:
    struct ButtonLook {
        bool active = false;
        bool interactable = false;
        bool lit = false;
    };
    // Where the items and the buttons should be, worked out afresh from the children whenever
    // Arrange applies it or NeedsFrames compares it, so it never goes stale.
    struct Layout {
        Pages pages;
        float start = 0;
        float step = 0;
        ButtonLook previous;
        ButtonLook next;
        Vec2 At(int index) const { return {start + static_cast<float>(index - pages.First()) * step, 0}; }
    };
    Layout Desired() const;
    static void Show(Button* button, ButtonLook look);
    static bool Shows(const Button* button, ButtonLook look);
    int ItemCount() const;
    float ItemWidth() const;
    // The items, a page's worth and the page wanted, as the page arithmetic takes them.
    Pages Paging() const { return {ItemCount(), PerPage(), page}; }

    int page = 0;
    std::pair<int, int> counted{-1, -1};  // the page and the page count pageText shows
};

// A paged row named `name` in `parent`, with its buttons ("<name>Previous", "<name>Next")
// at its two ends, the height of the row.
PagedRow& AddPagedRow(Node& parent, const std::string& name, Vec2 position, Vec2 size);

}  // namespace platform

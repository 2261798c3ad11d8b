/*
 * Works out a paged layout from the live children and the row's width, then either writes it to
 * the nodes or compares it with them. Desired builds that layout for both Arrange, which applies
 * it, and NeedsFrames, which reports a difference, so whatever one of them sets the other has to
 * compare. Between frames the row keeps its page and the counter numbers it last wrote.
 * AddPagedRow builds the sibling buttons and ties their presses to the row.
 */
#include "platform/PagedRow.h"

#include <algorithm>
#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace platform {

namespace {
// A destroyed child that is still in the list takes up no index and no width, so the items after
// it close the gap.
bool IsItem(const Node& child) { return !child.IsDestroyed(); }
}  // namespace

int PagedRow::ItemCount() const {
    int count = 0;
    for (const auto& child : node().children()) count += IsItem(*child) ? 1 : 0;
    return count;
}

// The widest item, scaled, sets the slot for all of them; an empty row gives 0.
float PagedRow::ItemWidth() const {
    float width = 0;
    for (const auto& child : node().children())
        if (IsItem(*child)) width = std::max(width, child->size.x * child->scale);
    return width;
}

// All the items when they fit the row side by side; otherwise what fits between the buttons.
int PagedRow::PerPage() const {
    const int count = ItemCount();
    const float width = ItemWidth();
    // Items without a width go on one page together, and an empty row still answers 1.
    if (count == 0 || width <= 0) return std::max(count, 1);
    const float room = node().size.x;
    if (width * static_cast<float>(count) + kSpacing * static_cast<float>(count - 1) <= room) return count;
    const float between = room - 2 * (kButtonWidth + kSpacing);
    // Each item but the first brings a gap, so one gap is added to the room before dividing. With
    // a room of 600 and seven items 100 wide, 488 lies between the buttons and 492 / 104 gives 4
    // to a page. An item wider than the space still gets a page of its own.
    return std::max(1, static_cast<int>((between + kSpacing) / (width + kSpacing)));
}

int PagedRow::PageCount() const { return Paging().PageCount(); }

int PagedRow::PageOf(const Node& item) const {
    int index = 0;
    for (const auto& child : node().children()) {
        if (!IsItem(*child)) continue;
        if (child.get() == &item) return Paging().PageOf(index);
        ++index;
    }
    return -1;
}

void PagedRow::ShowPage(int wanted) {
    // There is at least one page, so the range is valid, and stepping past either end stays on the
    // end page.
    page = std::clamp(wanted, 0, PageCount() - 1);
    Arrange();
}

// Side by side, with the spacing shrunk (never below touching) when a page fills the row; a
// page button lights up while the pages on its side hold a marked item.
PagedRow::Layout PagedRow::Desired() const {
    Layout want;
    want.pages = Paging();
    const int onPage = want.pages.OnPage();
    const float width = ItemWidth();
    float gap = kSpacing;
    if (onPage > 1 && width * onPage + gap * (onPage - 1) > node().size.x)
        gap = std::max(0.0f, (node().size.x - width * onPage) / static_cast<float>(onPage - 1));
    // The items are centred on the row's middle, and this is the centre of the first. Four items
    // 100 wide with gaps of 4 take 412, so they stand at -156, -52, 52 and 156.
    want.start = -(width * onPage + gap * (onPage - 1)) / 2 + width / 2;
    want.step = width + gap;
    const bool paged = want.pages.PageCount() > 1;
    const int shown = want.pages.Shown();
    // Both buttons appear together once there is a second page; at either end the one that leads
    // nowhere stays visible but cannot be pressed.
    want.previous = {paged, shown > 0, false};
    want.next = {paged, shown < want.pages.PageCount() - 1, false};
    if (!marked || !paged) return want;
    int index = 0;
    for (const auto& child : node().children()) {
        if (!IsItem(*child)) continue;
        // The index moves on for unmarked items too, since it is the item's place in the row that
        // decides its page.
        const int itemPage = want.pages.PageOf(index++);
        if (itemPage != shown && marked(*child)) (itemPage < shown ? want.previous : want.next).lit = true;
    }
    return want;
}

void PagedRow::Show(Button* button, ButtonLook look) {
    if (!button) return;
    if (button->node().activeSelf() != look.active) button->node().SetActive(look.active);
    button->interactable = look.interactable;
    if (auto* image = button->node().GetComponent<Image>()) image->color = look.lit ? kLitColour : kButtonColour;
}

// A button that is not set counts as matching, otherwise a row without buttons would ask for
// frames forever.
bool PagedRow::Shows(const Button* button, ButtonLook look) {
    if (!button) return true;
    const auto* image = button->node().GetComponent<Image>();
    return button->node().activeSelf() == look.active && button->interactable == look.interactable &&
           (!image || (image->color == kLitColour) == look.lit);
}

// It runs every frame, so it allocates only when the page counter changes.
void PagedRow::Arrange() {
    const Layout want = Desired();
    // When items leave and the last page goes with them, the stored page is pulled back too, so
    // that the next page step counts from the page on screen.
    page = want.pages.Shown();
    int index = 0;
    for (const auto& child : node().children()) {
        if (!IsItem(*child)) continue;
        const int i = index++;
        const bool shown = want.pages.Holds(i);
        if (child->activeSelf() != shown) child->SetActive(shown);
        // A hidden item keeps its old position, and NeedsFrames therefore compares positions for
        // shown items alone.
        if (shown) child->position = want.At(i);
    }
    Show(previousButton, want.previous);
    Show(nextButton, want.next);
    const int pageCount = want.pages.PageCount();
    // `counted` starts at -1, so the first paged layout writes the text. With a single page the
    // text is left alone, as the button that carries it is hidden.
    if (pageText && pageCount > 1 && (counted.first != page || counted.second != pageCount)) {
        counted = {page, pageCount};
        pageText->text = std::to_string(page + 1) + "/" + std::to_string(pageCount);
    }
}

// The same layout as Arrange, compared instead of applied.
bool PagedRow::NeedsFrames() const {
    const Layout want = Desired();
    int index = 0;
    for (const auto& child : node().children()) {
        if (!IsItem(*child)) continue;
        const int i = index++;
        const bool shown = want.pages.Holds(i);
        if (child->activeSelf() != shown || (shown && child->position != want.At(i))) return true;
    }
    return !Shows(previousButton, want.previous) || !Shows(nextButton, want.next);
}

namespace {

Button& AddPageButton(Node& parent, const std::string& name, const char* arrow, Vec2 position, float height) {
    auto& node = parent.AddChild(name, position, {PagedRow::kButtonWidth, height});
    node.AddComponent<Image>("", PagedRow::kButtonColour);
    auto& button = node.AddComponent<Button>();
    auto& label = node.AddChild("label", {0, 0}, {PagedRow::kButtonWidth, 60});
    label.AddComponent<Text>(arrow, 40, Color::Black());
    // Hidden until Arrange finds more than one page.
    node.SetActive(false);
    return button;
}

}  // namespace

// The buttons come before the row, so that where a hit area grown for a finger reached past a
// button's edge, the card there still takes the tap.
PagedRow& AddPagedRow(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
    // Puts each button's outer edge on the row's end: for a row 600 wide the centres lie 274 from
    // the middle.
    const float end = size.x / 2 - PagedRow::kButtonWidth / 2;
    auto& previous = AddPageButton(parent, name + "Previous", "◀", {position.x - end, position.y}, size.y);
    auto& next = AddPageButton(parent, name + "Next", "▶", {position.x + end, position.y}, size.y);
    auto& row = parent.AddChild(name, position, size).AddComponent<PagedRow>();
    row.previousButton = &previous;
    row.nextButton = &next;
    // The listeners hold the row by reference, so the row has to outlive the last press of its
    // buttons.
    row.previousButton->AddListener([&row] { row.PreviousPage(); });
    row.nextButton->AddListener([&row] { row.NextPage(); });
    auto& counter = row.nextButton->node().AddChild("pageText", {0, -size.y / 2 + 16}, {PagedRow::kButtonWidth, 28});
    row.pageText = &counter.AddComponent<Text>("", 20, Color::Black());
    return row;
}

}  // namespace platform

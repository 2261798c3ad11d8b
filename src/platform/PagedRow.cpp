#include "platform/PagedRow.h"

#include <algorithm>
#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace platform {

namespace {
bool IsItem(const Node& child) { return !child.IsDestroyed(); }
}  // namespace

int PagedRow::ItemCount() const {
    int count = 0;
    for (const auto& child : node().children()) count += IsItem(*child) ? 1 : 0;
    return count;
}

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
    if (count == 0 || width <= 0) return std::max(count, 1);
    const float room = node().size.x;
    if (width * static_cast<float>(count) + kSpacing * static_cast<float>(count - 1) <= room) return count;
    const float between = room - 2 * (kButtonWidth + kSpacing);
    return std::max(1, static_cast<int>((between + kSpacing) / (width + kSpacing)));
}

int PagedRow::PageCount() const {
    const int perPage = PerPage();
    return std::max(1, (ItemCount() + perPage - 1) / perPage);
}

int PagedRow::PageOf(const Node& item) const {
    int index = 0;
    for (const auto& child : node().children()) {
        if (!IsItem(*child)) continue;
        if (child.get() == &item) return index / PerPage();
        ++index;
    }
    return -1;
}

void PagedRow::ShowPage(int wanted) {
    page = std::clamp(wanted, 0, PageCount() - 1);
    Arrange();
}

template <class Place>
void PagedRow::Lay(Place&& place) const {
    const int perPage = PerPage();
    const int shownPage = std::clamp(page, 0, PageCount() - 1);
    const int first = shownPage * perPage;
    const int onPage = std::min(perPage, ItemCount() - first);
    const float width = ItemWidth();
    // Side by side, with the spacing shrunk (never below touching) when a page fills the row.
    float gap = kSpacing;
    if (onPage > 1 && width * onPage + gap * (onPage - 1) > node().size.x)
        gap = std::max(0.0f, (node().size.x - width * onPage) / static_cast<float>(onPage - 1));
    const float start = -(width * onPage + gap * (onPage - 1)) / 2 + width / 2;
    int index = 0;
    for (const auto& child : node().children()) {
        if (!IsItem(*child)) continue;
        const int slot = index++ - first;
        const bool shown = slot >= 0 && slot < onPage;
        place(*child, shown, Vec2{shown ? start + static_cast<float>(slot) * (width + gap) : 0, 0});
    }
}

std::pair<bool, bool> PagedRow::MarkedAside() const {
    std::pair<bool, bool> aside{false, false};
    if (!marked || PageCount() < 2) return aside;
    const int perPage = PerPage();
    const int shownPage = std::clamp(page, 0, PageCount() - 1);
    int index = 0;
    for (const auto& child : node().children()) {
        if (!IsItem(*child)) continue;
        const int itemPage = index++ / perPage;
        if (itemPage != shownPage && marked(*child)) (itemPage < shownPage ? aside.first : aside.second) = true;
    }
    return aside;
}

void PagedRow::LightButtons() {
    const auto [before, after] = MarkedAside();
    if (previousButton)
        if (auto* image = previousButton->node().GetComponent<Image>()) image->color = before ? kLitColour : kButtonColour;
    if (nextButton)
        if (auto* image = nextButton->node().GetComponent<Image>()) image->color = after ? kLitColour : kButtonColour;
}

// It runs every frame, so it allocates only when the page counter changes.
void PagedRow::Arrange() {
    page = std::clamp(page, 0, PageCount() - 1);
    Lay([](Node& item, bool shown, Vec2 at) {
        if (item.activeSelf() != shown) item.SetActive(shown);
        if (shown) item.position = at;
    });
    const bool paged = PageCount() > 1;
    for (Button* button : {previousButton, nextButton})
        if (button && button->node().activeSelf() != paged) button->node().SetActive(paged);
    if (previousButton) previousButton->interactable = page > 0;
    if (nextButton) nextButton->interactable = page < PageCount() - 1;
    LightButtons();
    if (pageText && paged && (counted.first != page || counted.second != PageCount())) {
        counted = {page, PageCount()};
        pageText->text = std::to_string(page + 1) + "/" + std::to_string(PageCount());
    }
}

bool PagedRow::NeedsFrames() const {
    bool misplaced = false;
    Lay([&](const Node& item, bool shown, Vec2 at) {
        misplaced = misplaced || item.activeSelf() != shown || (shown && item.position != at);
    });
    const bool paged = PageCount() > 1;
    for (const Button* button : {previousButton, nextButton})
        misplaced = misplaced || (button && button->node().activeSelf() != paged);
    const auto [before, after] = MarkedAside();
    auto unlit = [](const Button* button, bool lit) {
        const auto* image = button ? button->node().GetComponent<Image>() : nullptr;
        return image && (image->color == kLitColour) != lit;
    };
    return misplaced || (previousButton && previousButton->interactable != (page > 0)) ||
           (nextButton && nextButton->interactable != (page < PageCount() - 1)) || unlit(previousButton, before) ||
           unlit(nextButton, after);
}

namespace {

Button& AddPageButton(Node& parent, const std::string& name, const char* arrow, Vec2 position, float height) {
    auto& node = parent.AddChild(name, position, {PagedRow::kButtonWidth, height});
    node.AddComponent<Image>("", PagedRow::kButtonColour);
    auto& button = node.AddComponent<Button>();
    auto& label = node.AddChild("label", {0, 0}, {PagedRow::kButtonWidth, 60});
    label.AddComponent<Text>(arrow, 40, Color::Black());
    node.SetActive(false);
    return button;
}

}  // namespace

// The buttons come before the row, so that where a hit area grown for a finger reached past a
// button's edge, the card there still takes the tap.
PagedRow& AddPagedRow(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
    const float end = size.x / 2 - PagedRow::kButtonWidth / 2;
    auto& previous = AddPageButton(parent, name + "Previous", "◀", {position.x - end, position.y}, size.y);
    auto& next = AddPageButton(parent, name + "Next", "▶", {position.x + end, position.y}, size.y);
    auto& row = parent.AddChild(name, position, size).AddComponent<PagedRow>();
    row.previousButton = &previous;
    row.nextButton = &next;
    row.previousButton->AddListener([&row] { row.PreviousPage(); });
    row.nextButton->AddListener([&row] { row.NextPage(); });
    auto& counter = row.nextButton->node().AddChild("pageText", {0, -size.y / 2 + 16}, {PagedRow::kButtonWidth, 28});
    row.pageText = &counter.AddComponent<Text>("", 20, Color::Black());
    return row;
}

}  // namespace platform

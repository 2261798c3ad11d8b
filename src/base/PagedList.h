#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

namespace base {

// A list too long for one screen (a hoarded repository, the crystal stock), shown a page at
// a time so that only the tiles on screen exist. Items are built by the owner; each is named
// by its position in the whole list ("tile23"), whatever page it is on.
class PagedList : public platform::Component {
public:
    using Builder = std::function<void(platform::Node& area, int index)>;

    // Shows `count` items built by `build`, on the current page (kept where it still exists).
    void Show(int count, Builder build);
    // The same items again, after they changed.
    void Rebuild();
    void ShowPage(int page);
    void PageNext() { ShowPage(page + 1); }
    void PagePrev() { ShowPage(page - 1); }
    // Goes to the page holding item `index`.
    void ShowItem(int index) { ShowPage(index / PerPage()); }

    int PerPage() const { return columns * rows; }
    int PageCount() const;
    int Count() const { return count; }

    int page = 0;
    int columns = 1;
    int rows = 1;
    platform::Vec2 cell{100, 100};
    std::string itemPrefix = "tile";
    // Said in the middle of the area while the list has no items ("カードがありません"), so an
    // empty panel does not look broken; nothing is said while it is empty.
    std::string emptyText;

    platform::Node* area = nullptr;
    platform::Node* pager = nullptr;
    platform::Text* pageText = nullptr;
    platform::Text* emptyLabel = nullptr;
    platform::Button* prevButton = nullptr;
    platform::Button* nextButton = nullptr;

private:
    int count = 0;
    Builder build;
};

// The list's area named `areaName` (the component sits on it), with its pager below it
// ("<areaName>Pager" holding PagePrev, pageText and PageNext) and the empty list's label
// "<areaName>Empty" over it.
PagedList& BuildPagedList(platform::Node& parent, const std::string& areaName, platform::Vec2 position, int columns,
                          int rows, platform::Vec2 cell, const std::string& itemPrefix = "tile");

}  // namespace base

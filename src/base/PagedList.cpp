/*
 * Turns an item count and a builder callback into the nodes of one page. Show stores both; it,
 * Rebuild, the page buttons and ShowItem all end in ShowPage, which destroys the previous items,
 * builds the new ones and then updates pager and label. BuildPagedList sets the node pointers
 * these steps use, so it comes before the first Show.
 */
#include "base/PagedList.h"

#include <algorithm>

#include "base/BaseUi.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Pages.h"
#include "platform/Text.h"

namespace base {

int PagedList::PageCount() const { return platform::Pages{count, PerPage(), page}.PageCount(); }

void PagedList::Show(int itemCount, Builder builder) {
    // A negative count is treated as an empty list.
    count = std::max(0, itemCount);
    build = std::move(builder);
    ShowPage(page);
}

void PagedList::Rebuild() { ShowPage(page); }

void PagedList::ShowPage(int wanted) {
    const platform::Pages pages{count, PerPage(), wanted};
    page = pages.Shown();
    area->DestroyChildren();
    for (int i = pages.First(); i < pages.First() + pages.OnPage(); ++i) {
        // The builder must add its item as the last direct child of the area, because the name
        // goes to whichever child is last.
        build(*area, i);
        area->children().back()->name = itemPrefix + std::to_string(i);
    }
    ui::PlaceInGrid(*area, columns, cell);
    pager->SetActive(PageCount() > 1);
    pageText->text = std::to_string(page + 1) + " / " + std::to_string(PageCount());
    prevButton->SetEnabled(page > 0);
    nextButton->SetEnabled(page + 1 < PageCount());
    emptyLabel->text = emptyText;
    emptyLabel->node().SetActive(count == 0 && !emptyText.empty());
}

PagedList& BuildPagedList(platform::Node& parent, const std::string& areaName, platform::Vec2 position, int columns,
                          int rows, platform::Vec2 cell, const std::string& itemPrefix) {
    const platform::Vec2 size{cell.x * static_cast<float>(columns), cell.y * static_cast<float>(rows)};
    auto& area = parent.AddChild(areaName, position, size);
    auto& list = area.AddComponent<PagedList>();
    list.area = &area;
    list.columns = columns;
    list.rows = rows;
    list.cell = cell;
    list.itemPrefix = itemPrefix;

    // A sibling of the area, which holds only the items.
    list.emptyLabel = &ui::AddText(parent, areaName + "Empty", "", position, {size.x, 60}, 30,
                                    platform::TextAlign::Center, {0.85f, 0.85f, 0.85f, 1});
    list.emptyLabel->node().SetActive(false);

    // Example: an area at y -108 with 4 rows of 170 is 680 high, so its pager sits at -108 - 340 -
    // 34 = -482.
    auto& pager = parent.AddChild(areaName + "Pager", {position.x, position.y - size.y / 2 - 34}, {size.x, 60});
    list.pager = &pager;
    list.prevButton = &ui::AddButton(pager, "PagePrev", "◀", {-150, 0}, {110, 56}, [&list] { list.PagePrev(); });
    list.pageText = &ui::AddText(pager, "pageText", "", {0, 0}, {180, 50}, 26);
    list.nextButton = &ui::AddButton(pager, "PageNext", "▶", {150, 0}, {110, 56}, [&list] { list.PageNext(); });
    pager.SetActive(false);
    return list;
}

}  // namespace base

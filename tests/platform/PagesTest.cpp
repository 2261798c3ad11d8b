#include <gtest/gtest.h>

#include "platform/Pages.h"

namespace platform {
namespace {

// What a page holds, for the row of cards and the lists built a page at a time alike: a page
// wanted past either end shows the nearest one, the last page holds what is left, and an empty
// list (or a page size of zero from a view not laid out yet) is one empty page.
TEST(PagesTest, APageHoldsWhatIsLeftAndAWantedPageIsKeptToThePagesThereAre) {
    const struct {
        Pages pages;
        int pageCount, shown, first, onPage;
    } cases[] = {
        {{10, 4, 0}, 3, 0, 0, 4},  {{10, 4, 2}, 3, 2, 8, 2},  {{10, 4, 7}, 3, 2, 8, 2},
        {{10, 4, -3}, 3, 0, 0, 4}, {{8, 4, 1}, 2, 1, 4, 4},   {{0, 4, 1}, 1, 0, 0, 0},
        {{3, 0, 1}, 3, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages.count) + "/" + std::to_string(c.pages.perPage) + "@" + std::to_string(c.pages.page));
        EXPECT_EQ(c.pages.PageCount(), c.pageCount);
        EXPECT_EQ(c.pages.Shown(), c.shown);
        EXPECT_EQ(c.pages.First(), c.first);
        EXPECT_EQ(c.pages.OnPage(), c.onPage);
        for (int i = -1; i <= c.pages.count; ++i) EXPECT_EQ(c.pages.Holds(i), i >= c.first && i < c.first + c.onPage) << i;
    }
}

}  // namespace
}  // namespace platform

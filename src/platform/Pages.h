#pragma once

#include <algorithm>

namespace platform {

// The arithmetic of a list shown a page at a time: `count` items, `perPage` to a page, the page
// wanted. Both paged views use it (a row of cards whose items all exist, a list that builds only
// the page shown), so they agree on what a page holds and where a wanted page lands.
struct Pages {
    int count = 0;
    int perPage = 1;
    int page = 0;

    int PageCount() const { return std::max(1, (count + PerPage() - 1) / PerPage()); }
    // The page wanted, kept to the pages there are.
    int Shown() const { return std::clamp(page, 0, PageCount() - 1); }
    int First() const { return Shown() * PerPage(); }
    int OnPage() const { return std::clamp(count - First(), 0, PerPage()); }
    bool Holds(int index) const { return index >= First() && index < First() + OnPage(); }
    int PageOf(int index) const { return index / PerPage(); }

private:
    int PerPage() const { return std::max(1, perPage); }
};

}  // namespace platform

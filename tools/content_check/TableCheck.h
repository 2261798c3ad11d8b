#pragma once

#include <string>
#include <vector>

#include "content_check/ProblemList.h"
#include "content_check/TableSummary.h"

namespace content {
struct TableLayout;
struct TableProblem;
}  // namespace content
namespace platform {
class Resources;
}

namespace content_check {

// The eight tables under the game's own table rules (content/TableRules.h): first the text
// row by row (every problem, not just the first), then, when the text is sound, the game's
// loader and what the game needs of the whole set.
class TableCheck {
public:
    TableCheck(const platform::Resources& resources, ProblemList& problems);

    TableSummary Run();

private:
    struct Table {
        int rows = 0;
        std::vector<std::string> names;  // column 1 of every row
        bool sound = true;
    };

    Table Scan(const content::TableLayout& layout, int crystals);
    void LoadAndCheckTheWholeSet();
    void Add(const std::vector<content::TableProblem>& found);

    const platform::Resources& resources;
    ProblemList& problems;
};

}  // namespace content_check

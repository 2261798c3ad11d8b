#pragma once

#include <string>
#include <vector>

#include "ProblemList.h"
#include "TableSummary.h"

namespace platform {
class Resources;
}

namespace content_check {

// The eight tables: first the text contract row by row (every problem, not just the first),
// then, when the text is sound, the game's own loader and the names and ids the game relies on.
class TableCheck {
public:
    TableCheck(const platform::Resources& resources, ProblemList& problems);

    TableSummary Run();

    // The talk name that marks a talk row no card may use.
    static constexpr const char* kUnusedTalk = "未使用";

private:
    struct Row {
        int line = 0;
        std::vector<std::string> fields;
    };
    struct Table {
        std::string path;
        std::string file;
        std::vector<Row> rows;
        bool sound = true;
    };
    struct Layout;

    Table Scan(const Layout& layout);
    void CheckRow(Table& table, const Layout& layout, const Row& row, int position);
    void CheckCrystalList(Table& table, const Row& row, int crystals);
    void CheckMonsterActions(Table& table, const Row& row);
    void CheckElement(Table& table, const Row& row, int typeColumn, int numberColumn);

    void LoadAndCheckNames(TableSummary& summary, const std::vector<Table>& tables);
    void Report(const Table& table, int id, const std::string& message);
    void Report(const std::string& path, int id, const std::string& message);

    const platform::Resources& resources;
    ProblemList& problems;
};

}  // namespace content_check

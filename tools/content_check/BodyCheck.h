#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content_check/ProblemList.h"

namespace content_check {

// The asset tool's body table (tools/assets/bodies.csv, "name,body" a row) says which body
// every monster picture is drawn with. A body that serves more than three monsters wears out
// its silhouette: the player stops telling them apart. Every monster needs a row (one without
// is drawn from a guess at its name), and every row a monster of that name.
class BodyCheck {
public:
    static constexpr int kMostMonstersPerBody = 3;

    BodyCheck(std::filesystem::path table, std::vector<std::string> monsterNames, ProblemList& problems)
        : table(std::move(table)), monsterNames(std::move(monsterNames)), problems(problems) {}

    void Run();
    // The same checks over the table's text (Run reads the file and calls this).
    void Check(std::string_view text);

private:
    void Report(int line, const std::string& message);

    std::filesystem::path table;
    std::vector<std::string> monsterNames;
    ProblemList& problems;
};

}  // namespace content_check

/*
 * Runs the checks one after another over a single ProblemList. TableCheck goes first because its
 * summary of row counts and names feeds the contract check and the body check. The contract check
 * returns a list of its own, which is copied into the shared one; the other checks write to it
 * directly.
 */
#include "ContentChecker.h"

#include "BodyCheck.h"
#include "FontCheck.h"
#include "content_check/ContentContract.h"
#include "TableCheck.h"
#include "platform/Resources.h"

namespace content_check {

ContentChecker::ContentChecker(std::filesystem::path resourcesRoot, std::filesystem::path bodyTable)
    : root(std::move(resourcesRoot)), bodyTable(std::move(bodyTable)) {
    // The parameter hides the member of the same name and has been moved from by now, so this-> is
    // needed here.
    if (this->bodyTable.empty()) {
        std::error_code error;
        const auto beside = DefaultBodyTable(root);
        if (std::filesystem::is_regular_file(beside, error)) this->bodyTable = beside;
    }
}

std::filesystem::path ContentChecker::DefaultBodyTable(const std::filesystem::path& resourcesRoot) {
    std::error_code error;
    const auto folder = std::filesystem::absolute(resourcesRoot, error);
    return (folder / "..").lexically_normal() / "tools" / "assets" / "bodies.csv";
}

ProblemList ContentChecker::Run() const {
    ProblemList problems;
    const platform::Resources resources(root);
    const TableSummary tables = TableCheck(resources, problems).Run();
    const ProblemList contract = CheckContentContract(resources, tables);
    for (const auto& problem : contract.All()) problems.Add(problem.file, problem.line, problem.message);
    FontCheck(root, problems).Run();
    // Without the monster table's names every row would look wrong; its own problems say why.
    if (!bodyTable.empty() && tables.monsters > 0) BodyCheck(bodyTable, tables.monsterNames, problems).Run();
    return problems;
}

}  // namespace content_check

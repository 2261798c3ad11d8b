#include "ContentChecker.h"

#include "FontCheck.h"
#include "content_check/ContentContract.h"
#include "TableCheck.h"
#include "platform/Resources.h"

namespace content_check {

ContentChecker::ContentChecker(std::filesystem::path resourcesRoot) : root(std::move(resourcesRoot)) {}

ProblemList ContentChecker::Run() const {
    ProblemList problems;
    const platform::Resources resources(root);
    const TableSummary tables = TableCheck(resources, problems).Run();
    const ProblemList contract = CheckContentContract(resources, tables);
    for (const auto& problem : contract.All()) problems.Add(problem.file, problem.line, problem.message);
    FontCheck(root, problems).Run();
    return problems;
}

}  // namespace content_check

#include "ContentChecker.h"

#include "DialogueCheck.h"
#include "FontCheck.h"
#include "MapCheck.h"
#include "SettingsCheck.h"
#include "TableCheck.h"
#include "platform/Resources.h"

namespace content_check {

ContentChecker::ContentChecker(std::filesystem::path resourcesRoot) : root(std::move(resourcesRoot)) {}

ProblemList ContentChecker::Run() const {
    ProblemList problems;
    const platform::Resources resources(root);
    const TableSummary tables = TableCheck(resources, problems).Run();
    MapCheck maps(resources, tables, problems);
    maps.Run();
    SettingsCheck(resources, tables, problems).Run();
    DialogueCheck(resources, tables, {maps.BossStories(), maps.EventStories()}, problems).Run();
    FontCheck(root, problems).Run();
    return problems;
}

}  // namespace content_check

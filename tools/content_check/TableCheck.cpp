/*
 * Checks the content tables in two stages: Scan tests each table's text row by row while gathering
 * row counts and names, then the databases load the whole set and the result is checked again. The
 * second stage runs only when no table had a problem in the first. Run returns the counts and
 * names in either case, so later checks have sizes to work with.
 */
#include "TableCheck.h"

#include <optional>

#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/CsvText.h"
#include "content/FieldItemCardDatabase.h"
#include "content/MonsterCardDatabase.h"
#include "content/MonsterDatabase.h"
#include "content/OptionDatabase.h"
#include "content/TableError.h"
#include "content/TableRules.h"
#include "content/TalkDatabase.h"
#include "platform/Resources.h"

namespace content_check {

TableCheck::TableCheck(const platform::Resources& resources, ProblemList& problems)
    : resources(resources), problems(problems) {}

TableSummary TableCheck::Run() {
    std::vector<Table> tables;
    int crystals = 0;
    for (const content::TableLayout& layout : content::TableLayouts()) {
        // The first table's row count becomes the crystal count for each later Scan; the first
        // itself is scanned with 0. The crystal table therefore has to stay first in TableLayouts.
        tables.push_back(Scan(layout, crystals));
        if (tables.size() == 1) crystals = tables[0].rows;
    }

    TableSummary summary;
    // Tables are picked by position, so these indexes follow the order of TableLayouts and need at
    // least eight entries in it.
    summary.crystals = tables[0].rows;
    summary.monsters = tables[1].rows;
    summary.monsterNames = tables[1].names;
    summary.monsterCards = tables[2].rows;
    summary.battleItems = tables[3].rows;
    summary.fieldItems = tables[4].rows;
    summary.actionCards = tables[5].rows;
    summary.axes = tables[6].rows;
    summary.talkNames = tables[7].names;

    bool sound = true;
    for (const Table& table : tables) sound = sound && table.sound;
    if (sound) LoadAndCheckTheWholeSet();
    return summary;
}

void TableCheck::Add(const std::vector<content::TableProblem>& found) {
    for (const auto& problem : found)
        problems.Add(resources.TextFile(problem.path).string(), problem.line,
                     (problem.column >= 0 ? "column " + std::to_string(problem.column) + ": " : std::string()) +
                         problem.message);
}

TableCheck::Table TableCheck::Scan(const content::TableLayout& layout, int crystals) {
    Table table;
    const std::optional<std::string> text = resources.LoadText(layout.path);
    if (!text) {
        problems.Add(resources.TextFile(layout.path).string(), 0, "table is missing");
        table.sound = false;
        return table;
    }
    std::vector<content::TableProblem> found;
    const bool readable = content::CheckTableText(layout, *text, found);
    if (readable) {
        const std::vector<std::string_view> lines = content::SplitCsvLines(*text);
        for (std::size_t index = 1; index < lines.size(); ++index) {
            const std::vector<std::string_view> fields = content::SplitCsvFields(lines[index]);
            content::CheckTableRow(layout, fields, static_cast<int>(index) + 1, table.rows, crystals, found);
            // A row without a second field adds an empty name, so that names stays as long as rows
            // and its index is the row number.
            table.names.emplace_back(fields.size() > 1 ? fields[1] : std::string_view());
            ++table.rows;
        }
    }
    table.sound = found.empty();
    Add(found);
    return table;
}

void TableCheck::LoadAndCheckTheWholeSet() {
    content::OptionDatabase options;
    content::MonsterDatabase monsters;
    content::MonsterCardDatabase monsterCards;
    content::BattleItemCardDatabase battleItems;
    content::FieldItemCardDatabase fieldItems;
    content::ActionCardDatabase actions;
    content::AxeCardDatabase axes;
    content::TalkDatabase talks;
    if (content::OptionDatabase::instance) {
        problems.Add(resources.TextFile(content::CsvReader::kOptionPath).string(), 0,
                     "crystal table already claimed; cannot load");
        return;
    }
    options.Awake();
    const content::CsvReader::Holders holders{&options,    &monsters, &monsterCards, &battleItems,
                                              &fieldItems, &actions,  &axes,         &talks};
    content::CsvReader reader(holders);
    try {
        reader.LoadAll(resources);
        Add(content::CheckLoadedTables(holders));
    } catch (const content::TableError& error) {
        problems.Add(error.file(), error.line(), error.problem());
    }
    // Reached after a TableError too, since the catch ends inside this function, so Awake is
    // paired with OnDestroy in that case as well.
    options.OnDestroy();
}

}  // namespace content_check

#include "TableCheck.h"

#include <map>
#include <optional>
#include <set>

#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/CsvReader.h"
#include "content/CsvText.h"
#include "content/FieldItemCardDatabase.h"
#include "content/IntegerText.h"
#include "content/MonsterCardDatabase.h"
#include "content/MonsterDatabase.h"
#include "content/OptionDatabase.h"
#include "content/TableError.h"
#include "content/TalkDatabase.h"
#include "platform/Resources.h"

namespace content_check {

namespace {

enum class Kind { Crystal, Monster, Card, Talk };

constexpr int kMonsterIds = 82;  // monster 81 is the last boss; the profile needs every id below
constexpr int kMaxCrystalsOnCard = 10;

const std::map<std::string, int>& ElementNumbers() {
    static const std::map<std::string, int> numbers = {{"無", 0}, {"火", 1}, {"水", 2}, {"風", 3}, {"土", 4}, {"聖", 0}};
    return numbers;
}

std::optional<int> Integer(const std::vector<std::string>& fields, int column) {
    return content::ParseInteger(fields[static_cast<std::size_t>(column)]);
}

}  // namespace

struct TableCheck::Layout {
    const char* path;
    std::size_t fieldCount;
    std::vector<int> integerColumns;
    Kind kind;
    const char* cardType = "";
};

namespace {

const std::vector<int> kCardIntegers = {0, 4, 5, 7, 8, 9, 10, 11, 12};

}  // namespace

TableCheck::TableCheck(const platform::Resources& resources, ProblemList& problems)
    : resources(resources), problems(problems) {}

TableSummary TableCheck::Run() {
    using content::CsvReader;
    const std::vector<Layout> layouts = {
        {CsvReader::kOptionPath, 10, {0, 2, 3, 4, 5, 8, 9}, Kind::Crystal},
        {CsvReader::kMonsterPath, 10, {0, 3, 4, 5}, Kind::Monster},
        {CsvReader::kMonsterCardPath, 15, kCardIntegers, Kind::Card, "MonsterCard"},
        {CsvReader::kBattleItemCardPath, 15, kCardIntegers, Kind::Card, "BattleItemCard"},
        {CsvReader::kFieldItemCardPath, 15, kCardIntegers, Kind::Card, "FieldItemCard"},
        {CsvReader::kActionCardPath, 15, kCardIntegers, Kind::Card, "ActionCard"},
        {CsvReader::kAxeCardPath, 15, kCardIntegers, Kind::Card, "AxeCard"},
        {CsvReader::kTalkPath, 2, {0}, Kind::Talk},
    };
    std::vector<Table> tables;
    for (const Layout& layout : layouts) tables.push_back(Scan(layout));
    const int crystals = static_cast<int>(tables[0].rows.size());
    for (std::size_t t = 2; t < 7; ++t)
        for (const Row& row : tables[t].rows)
            if (row.fields.size() == 15) CheckCrystalList(tables[t], row, crystals);

    TableSummary summary;
    auto size = [&](std::size_t t) { return static_cast<int>(tables[t].rows.size()); };
    summary.crystals = size(0);
    summary.monsters = size(1);
    summary.monsterCards = size(2);
    summary.battleItems = size(3);
    summary.fieldItems = size(4);
    summary.actionCards = size(5);
    summary.axes = size(6);
    for (const Row& row : tables[7].rows) summary.talkNames.push_back(row.fields.size() == 2 ? row.fields[1] : "");

    bool sound = true;
    for (const Table& table : tables) sound = sound && table.sound;
    if (sound) LoadAndCheckNames(summary, tables);
    return summary;
}

TableCheck::Table TableCheck::Scan(const Layout& layout) {
    Table table{layout.path, resources.TextFile(layout.path).string(), {}, true};
    const std::optional<std::string> text = resources.LoadText(layout.path);
    if (!text) {
        problems.Add(table.file, 0, "table is missing");
        table.sound = false;
        return table;
    }
    const std::vector<std::string_view> lines = content::SplitCsvLines(*text);
    if (lines.empty()) {
        problems.Add(table.file, 0, "table is empty: expected a header line");
        table.sound = false;
    }
    for (std::size_t index = 1; index < lines.size(); ++index) {
        Row row{static_cast<int>(index) + 1, {}};
        for (std::string_view field : content::SplitCsvFields(lines[index])) row.fields.emplace_back(field);
        CheckRow(table, layout, row, static_cast<int>(index) - 1);
        table.rows.push_back(std::move(row));
    }
    return table;
}

void TableCheck::CheckRow(Table& table, const Layout& layout, const Row& row, int position) {
    auto fail = [&](const std::string& message) {
        problems.Add(table.file, row.line, message);
        table.sound = false;
    };
    if (row.fields.size() != layout.fieldCount) {
        fail("expected " + std::to_string(layout.fieldCount) + " fields, found " + std::to_string(row.fields.size()) +
             " (a text field must not hold a comma)");
        return;
    }
    bool numbers = true;
    for (int column : layout.integerColumns)
        if (!Integer(row.fields, column)) {
            fail("column " + std::to_string(column) + ": \"" + row.fields[static_cast<std::size_t>(column)] +
                 "\" is not a number");
            numbers = false;
        }
    if (!numbers) return;
    if (*Integer(row.fields, 0) != position)
        fail("id " + row.fields[0] + " differs from its row position " + std::to_string(position));
    switch (layout.kind) {
        case Kind::Crystal: {
            const int rank = *Integer(row.fields, 9);
            if (rank < 1 || rank > 5) fail("crystal rank " + std::to_string(rank) + " is outside 1 to 5");
            CheckElement(table, row, 7, 8);
            break;
        }
        case Kind::Monster:
            if (*Integer(row.fields, 5) <= 0) fail("monster hp must be above 0");
            if (*Integer(row.fields, 4) < 0) fail("monster exp must not be negative");
            if (row.fields[1].empty()) fail("monster name is empty");
            CheckMonsterActions(table, row);
            break;
        case Kind::Card: {
            if (row.fields[1] != layout.cardType)
                fail("cardType \"" + row.fields[1] + "\" should be \"" + layout.cardType + "\"");
            const int rank = *Integer(row.fields, 5);
            if (rank < 1 || rank > 5) fail("card rank " + std::to_string(rank) + " is outside 1 to 5");
            if (row.fields[3].empty()) fail("card name is empty");
            CheckElement(table, row, 6, 7);
            break;
        }
        case Kind::Talk:
            if (row.fields[1].empty()) fail("talk name is empty");
            break;
    }
}

void TableCheck::CheckCrystalList(Table& table, const Row& row, int crystals) {
    const std::string& list = row.fields[content::BattleCard::kBaseOptionColumn];
    int count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = list.find(':', start);
        const std::string piece = list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        const std::optional<int> id = content::ParseInteger(piece);
        ++count;
        if (!id) {
            problems.Add(table.file, row.line, "base crystal \"" + piece + "\" is not a number");
            table.sound = false;
        } else if (*id < 0 || *id >= crystals) {
            problems.Add(table.file, row.line,
                         "base crystal " + std::to_string(*id) + " has no row in the crystal table (0 to " +
                             std::to_string(crystals - 1) + ")");
            table.sound = false;
        }
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (count > kMaxCrystalsOnCard)
        problems.Add(table.file, row.line,
                     std::to_string(count) + " base crystals; a card carries at most " + std::to_string(kMaxCrystalsOnCard));
}

void TableCheck::CheckMonsterActions(Table& table, const Row& row) {
    for (int column = 6; column <= 9; ++column) {
        const std::string& text = row.fields[static_cast<std::size_t>(column)];
        std::vector<std::optional<int>> parts;
        std::size_t start = 0;
        while (true) {
            const std::size_t dash = text.find('-', start);
            parts.push_back(content::ParseInteger(text.substr(start, dash == std::string::npos ? std::string::npos : dash - start)));
            if (dash == std::string::npos) break;
            start = dash + 1;
        }
        bool good = parts.size() >= 3;
        for (std::size_t k = 0; good && k < 3; ++k) good = parts[k].has_value();
        if (!good) {
            problems.Add(table.file, row.line,
                         "column " + std::to_string(column) + ": action \"" + text + "\" is not attack-guard-heal");
            table.sound = false;
        }
    }
}

void TableCheck::CheckElement(Table& table, const Row& row, int typeColumn, int numberColumn) {
    const std::string& type = row.fields[static_cast<std::size_t>(typeColumn)];
    const int number = *Integer(row.fields, numberColumn);
    const auto known = ElementNumbers().find(type);
    if (known == ElementNumbers().end())
        problems.Add(table.file, row.line, "element \"" + type + "\" is not one of 火 水 風 土 聖 無");
    else if (known->second != number)
        problems.Add(table.file, row.line,
                     "element \"" + type + "\" has element number " + std::to_string(known->second) + ", not " +
                         std::to_string(number));
    (void)table;
}

void TableCheck::Report(const std::string& path, int id, const std::string& message) {
    problems.Add(resources.TextFile(path).string(), id < 0 ? 0 : id + 2, message);
}

void TableCheck::Report(const Table& table, int id, const std::string& message) { Report(table.path, id, message); }

void TableCheck::LoadAndCheckNames(TableSummary& summary, const std::vector<Table>& tables) {
    using content::CsvReader;
    content::OptionDatabase options;
    content::MonsterDatabase monsters;
    content::MonsterCardDatabase monsterCards;
    content::BattleItemCardDatabase battleItems;
    content::FieldItemCardDatabase fieldItems;
    content::ActionCardDatabase actions;
    content::AxeCardDatabase axes;
    content::TalkDatabase talks;
    if (content::OptionDatabase::instance) {
        problems.Add(resources.TextFile(CsvReader::kOptionPath).string(), 0, "crystal table already claimed; cannot load");
        return;
    }
    options.Awake();
    CsvReader reader({&options, &monsters, &monsterCards, &battleItems, &fieldItems, &actions, &axes, &talks});
    try {
        reader.LoadAll(resources);
    } catch (const content::TableError& error) {
        problems.Add(error.file(), error.line(), error.problem());
        options.OnDestroy();
        return;
    }

    const content::Option& empty = options.options.at(0);
    if (empty.attack != 0 || empty.guard != 0 || empty.heal != 0)
        Report(tables[0], 0, "crystal 0 is the empty crystal and must have no attack, guard or heal");

    if (summary.monsters < kMonsterIds)
        Report(tables[1], summary.monsters - 1,
               "monster table has " + std::to_string(summary.monsters) + " rows; ids up to 81 (the last boss) must exist");
    if (summary.monsterCards != summary.monsters)
        Report(tables[2], summary.monsterCards - 1,
               "monster card table has " + std::to_string(summary.monsterCards) + " rows but the monster table " +
                   std::to_string(summary.monsters) + ": monster n and monster card n are the same creature");
    for (std::size_t id = 0; id < monsterCards.cards.size() && id < monsters.monsters.size(); ++id) {
        const auto& card = monsterCards.cards[id];
        const auto& monster = monsters.monsters[id];
        const int n = static_cast<int>(id);
        if (card.cardName != monster.name)
            Report(tables[2], n, "name \"" + card.cardName + "\" differs from monster " + std::to_string(n) + " \"" + monster.name + "\"");
        if (card.elementType != monster.elementType)
            Report(tables[2], n, "element differs from monster " + std::to_string(n));
        if (card.optionList.size() < 2)
            Report(tables[2], n, "a monster card needs at least two base crystals (an offering removes the first two)");
    }

    auto requireName = [&](const Table& table, const auto& cards, int id, const std::string& name) {
        if (static_cast<int>(cards.size()) <= id)
            Report(table, static_cast<int>(cards.size()) - 1, "id " + std::to_string(id) + " (\"" + name + "\") is missing");
        else if (cards[static_cast<std::size_t>(id)].cardName != name)
            Report(table, id, "id " + std::to_string(id) + " must be \"" + name + "\", found \"" +
                                  cards[static_cast<std::size_t>(id)].cardName + "\"");
    };
    if (actions.cards.size() < 2) Report(tables[5], 0, "action cards 0 and 1 (the starter deck) are missing");
    requireName(tables[5], actions.cards, 2, "キャプチャー");
    for (const char* support : {"攻撃サポート", "防御サポート"}) {
        bool found = false;
        for (const auto& card : actions.cards) found = found || card.cardName == support;
        if (!found) Report(tables[5], -1, std::string("no action card is named \"") + support + "\"");
    }
    if (axes.cards.empty()) Report(tables[6], 0, "axe 0 (the starter axe) is missing");
    requireName(tables[6], axes.cards, 1, "銀の斧");
    requireName(tables[6], axes.cards, 2, "金の斧");

    const char* protective[] = {"ロープ", "りんご", "スマートホーン", "撥水抜群マント", "肉球手袋", "水筒"};
    for (int k = 0; k < 6; ++k) requireName(tables[4], fieldItems.cards, 5 + k, protective[k]);
    if (fieldItems.cards.size() < 12)
        Report(tables[4], static_cast<int>(fieldItems.cards.size()) - 1, "field item 11 (the battle bonus item) is missing");
    for (const auto& card : fieldItems.cards) {
        if (card.typeName == "バトル専用") Report(tables[4], card.id, "a field item must not be \"バトル専用\"");
        if (card.maxUseCount <= 0) Report(tables[4], card.id, "a field item needs a use limit above 0");
    }
    for (const auto& card : battleItems.cards) {
        if (card.typeName != "バトル専用") Report(tables[3], card.id, "a battle item must be \"バトル専用\"");
        if (card.maxUseCount <= 0) Report(tables[3], card.id, "a battle item needs a use limit above 0");
        // A found item has its crystals' numbers, a reloaded one the level rule's; they must agree.
        content::BattleItemCard levelled = card;
        levelled.LoadCardLevel();
        if (levelled.attack != card.attack || levelled.guard != card.guard || levelled.heal != card.heal)
            Report(tables[3], card.id,
                   "crystals give " + std::to_string(card.attack) + "/" + std::to_string(card.guard) + "/" +
                       std::to_string(card.heal) + " but level and base values give " + std::to_string(levelled.attack) +
                       "/" + std::to_string(levelled.guard) + "/" + std::to_string(levelled.heal));
    }
    for (const auto& card : actions.cards)
        if (card.typeName != "バトル専用") Report(tables[5], card.id, "an action card must be \"バトル専用\" to reach the hand");
    for (const auto& card : axes.cards)
        if (card.typeName != "バトル専用") Report(tables[6], card.id, "an axe must be \"バトル専用\" to reach the hand");
    options.OnDestroy();
}

}  // namespace content_check

/*
 * Loads the eight content tables from CSV text into their holders. Setup collects the holders and
 * calls LoadAll, whose loaders each hand ReadTable a path, a reused row buffer and a build
 * function. ReadTable checks the text, then checks, copies and builds line by line, and returns a
 * vector that replaces the holder's rows only once the whole table has been read. Bad data
 * surfaces as a TableError, a missing holder as a logic_error. The crystal table has to be filled
 * before the card tables, since its size goes into the row checks and cards compute from its rows.
 */
#include "content/CsvReader.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/CsvText.h"
#include "content/FieldError.h"
#include "content/FieldItemCardDatabase.h"
#include "content/IntegerText.h"
#include "content/MonsterCardDatabase.h"
#include "content/MonsterDatabase.h"
#include "content/OptionDatabase.h"
#include "content/TableError.h"
#include "content/TableRules.h"
#include "content/TalkDatabase.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/SingleInstance.h"

namespace content {

namespace {

// The monster and talk tables keep a written "\n" as it is; the others turn it into a break.
enum class LineBreaks { Keep, Expand };

// The column is passed on beside the text so that the parser knows which field it is reading.
template <std::size_t N>
int IntegerColumn(const std::array<std::string, N>& row, int column) {
    return ParseIntegerField(row[static_cast<std::size_t>(column)], column);
}

// The first problem found, as the error that stops the start.
[[noreturn]] void Throw(const platform::Resources& resources, const TableProblem& problem) {
    throw TableError(resources.TextFile(problem.path).string(), problem.line, problem.column, problem.message);
}

// Reads one table whole under the shared table rules: the header is dropped unread, every
// later line is a record. Records report a value they cannot use as FieldError; it gains the
// file and line here.
template <class Record, std::size_t N, class Build>
std::vector<Record> ReadTable(const platform::Resources& resources, const char* path,
                              std::array<std::string, N>& row, LineBreaks lineBreaks, Build build) {
    const TableLayout& layout = TableLayoutOf(path);
    const std::string file = resources.TextFile(path).string();
    const std::optional<std::string> text = resources.LoadText(path);
    if (!text) throw TableError(file, 0, -1, "file is missing or cannot be read");
    std::vector<TableProblem> problems;
    // The text as a whole is checked before any record is built; of the problems found, only the
    // first is thrown.
    CheckTableText(layout, *text, problems);
    if (!problems.empty()) Throw(resources, problems.front());

    // The row checks receive the number of crystals loaded so far. On a first load the crystal
    // table itself is checked with 0, because its holder is assigned only after ReadTable returns.
    const int crystals = OptionDatabase::instance ? static_cast<int>(OptionDatabase::instance->options.size()) : 0;
    // Lines and fields are views into *text, which must stay alive and unchanged through the loop;
    // the row buffers take copies.
    const std::vector<std::string_view> lines = SplitCsvLines(*text);
    std::vector<Record> records;
    records.reserve(lines.size());
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(index) + 1;
        const std::vector<std::string_view> fields = SplitCsvFields(lines[index]);
        CheckTableRow(layout, fields, lineNumber, static_cast<int>(records.size()), crystals, problems);
        if (!problems.empty()) Throw(resources, problems.front());
        // Needs a line of at least N fields, so it must stay after the row check.
        for (std::size_t k = 0; k < N; ++k) {
            row[k].assign(fields[k]);
            if (lineBreaks == LineBreaks::Expand) ExpandLineBreaks(row[k]);
        }
        try {
            records.push_back(build(row));
        } catch (const FieldError& error) {
            throw TableError(file, lineNumber, error.column(), error.what());
        }
    }
    return records;
}

// The tables' rules let only the six element texts through.
template <std::size_t N>
Element ElementColumn(const std::array<std::string, N>& row, int column) {
    const std::string& text = row[static_cast<std::size_t>(column)];
    // The row holds the element as text; a text that matches no element row ends as a FieldError
    // carrying this column.
    if (const std::optional<Element> element = ParseElement(text)) return *element;
    throw FieldError("element \"" + text + "\" is not one of 火 水 風 土 聖 無", column);
}

// Integer columns are parsed first and left to right, so the first bad one is the one reported.
template <class Card>
Card BuildCard(const std::array<std::string, 15>& row) {
    CardRow columns;
    columns.id = IntegerColumn(row, 0);
    columns.cardLevel = IntegerColumn(row, 4);
    columns.cardRank = IntegerColumn(row, 5);
    columns.elementNum = IntegerColumn(row, 7);
    columns.attack = IntegerColumn(row, 8);
    columns.guard = IntegerColumn(row, 9);
    columns.heal = IntegerColumn(row, 10);
    columns.coolTime = IntegerColumn(row, 11);
    columns.maxUseCount = IntegerColumn(row, 12);
    const std::optional<CardKind> kind = ParseCardKind(row[1]);
    // The text must match a kind exactly, since nothing is trimmed. This runs after the integer
    // columns, so a bad number further right is reported before a bad kind.
    if (!kind) throw FieldError("cardType \"" + row[1] + "\" is not a card kind", 1);
    columns.cardType = *kind;
    columns.typeName = row[2];
    columns.cardName = row[3];
    columns.elementType = ElementColumn(row, 6);
    columns.cardInfo = row[13];
    columns.baseOptionID = row[14];
    return MakeCard<Card>(columns);
}

Option BuildOption(const std::array<std::string, 10>& row) {
    // The integers are read into locals because C++ does not fix the order in which call arguments
    // are evaluated; inside the call, the first bad column reported could vary. The element is
    // read after them.
    const int id = IntegerColumn(row, 0);
    const int attack = IntegerColumn(row, 2);
    const int guard = IntegerColumn(row, 3);
    const int heal = IntegerColumn(row, 4);
    const int coolTime = IntegerColumn(row, 5);
    const int elementNum = IntegerColumn(row, 8);
    const int rank = IntegerColumn(row, 9);
    return Option(id, row[1], attack, guard, heal, coolTime, row[6], ElementColumn(row, 7), elementNum, rank);
}

Monster BuildMonster(const std::array<std::string, 10>& row) {
    // Read in separate statements to keep the order fixed, as in BuildOption; the element in
    // column 2 is therefore looked at after columns 3 to 5.
    const int id = IntegerColumn(row, 0);
    const int rank = IntegerColumn(row, 3);
    const int exp = IntegerColumn(row, 4);
    const int hp = IntegerColumn(row, 5);
    return Monster(id, row[1], ElementColumn(row, 2), rank, exp, hp, row[6], row[7], row[8], row[9]);
}

Talk BuildTalk(const std::array<std::string, 2>& row) { return Talk(IntegerColumn(row, 0), row[1]); }

}  // namespace

CsvReader* CsvReader::instance = nullptr;

// Releases here as well as in OnDestroy, so that a reader dropped without OnDestroy leaves no
// dangling instance.
CsvReader::~CsvReader() { platform::ReleaseSingleInstance(instance, *this); }

void CsvReader::Awake() { platform::ClaimSingleInstance(instance, *this); }

void CsvReader::Start() { Setup(); }

void CsvReader::OnDestroy() { platform::ReleaseSingleInstance(instance, *this); }

void CsvReader::Setup() {
    // Only the reader that holds the instance pointer goes on, and only until a load has
    // completed. A load that throws leaves loaded false.
    if (instance != this || loaded) return;
    holders = ClaimedHolders();
    LoadAll(engine().resources());
    // The game cannot run without the rows it names by id.
    const std::vector<TableProblem> problems = CheckLoadedTables(holders);
    if (!problems.empty()) Throw(engine().resources(), problems.front());
}

CsvReader::Holders CsvReader::ClaimedHolders() {
    // An instance that is still null is copied as it is; Require reports it when that table's turn
    // comes.
    return Holders{OptionDatabase::instance,        MonsterDatabase::instance,       MonsterCardDatabase::instance,
                   BattleItemCardDatabase::instance, FieldItemCardDatabase::instance, ActionCardDatabase::instance,
                   AxeCardDatabase::instance,        TalkDatabase::instance};
}

void CsvReader::LoadAll(const platform::Resources& resources) {
    // Must stay first: the card loaders below use the crystal rows while building and their count
    // while checking.
    OptionDatabaseLoad(resources);
    MonsterDatabaseLoad(resources);
    MonsterCardDatabaseLoad(resources);
    BattleItemCardDatabaseLoad(resources);
    FieldItemCardDatabaseLoad(resources);
    ActionCardDatabaseLoad(resources);
    AxeCardDatabaseLoad(resources);
    TalkDatabaseLoad(resources);
    // Reached only when all eight loads succeed. After a throw the tables read earlier keep their
    // new rows, and the rest stay as they were.
    loaded = true;
}

template <class Holder>
Holder& CsvReader::Require(Holder* holder, const char* name) const {
    // A missing holder is a wiring mistake in the program, not a fault in a table, hence
    // logic_error and not TableError.
    if (!holder) throw std::logic_error(std::string("CsvReader has no ") + name + " to fill");
    return *holder;
}

void CsvReader::RequireClaimedCrystalTable() const {
    // The null check comes first because a null holder would equal a null instance and pass the
    // comparison below.
    Require(holders.options, "OptionDatabase");
    if (holders.options != OptionDatabase::instance)
        throw std::logic_error("CsvReader: cards read their crystals from OptionDatabase::instance, "
                               "so the crystal table it fills must be that instance");
}

void CsvReader::OptionDatabaseLoad(const platform::Resources& resources) {
    // Since C++17 the right side of an assignment is evaluated first, so the table is read before
    // Require looks at the holder, and a table that throws leaves the old rows in place. The other
    // loaders work the same way.
    Require(holders.options, "OptionDatabase").options =
        ReadTable<Option>(resources, kOptionPath, option, LineBreaks::Expand, BuildOption);
}

void CsvReader::MonsterDatabaseLoad(const platform::Resources& resources) {
    Require(holders.monsters, "MonsterDatabase").monsters =
        ReadTable<Monster>(resources, kMonsterPath, monster, LineBreaks::Keep, BuildMonster);
}

void CsvReader::MonsterCardDatabaseLoad(const platform::Resources& resources) {
    // Checked before reading starts, as each card is built inside ReadTable and would otherwise
    // take its numbers from a different crystal table than the one filled here.
    RequireClaimedCrystalTable();
    Require(holders.monsterCards, "MonsterCardDatabase").cards = ReadTable<MonsterCard>(
        resources, kMonsterCardPath, monsterCard, LineBreaks::Expand, BuildCard<MonsterCard>);
}

void CsvReader::BattleItemCardDatabaseLoad(const platform::Resources& resources) {
    RequireClaimedCrystalTable();
    Require(holders.battleItemCards, "BattleItemCardDatabase").cards = ReadTable<BattleItemCard>(
        resources, kBattleItemCardPath, battleItemCard, LineBreaks::Expand, BuildCard<BattleItemCard>);
}

void CsvReader::FieldItemCardDatabaseLoad(const platform::Resources& resources) {
    RequireClaimedCrystalTable();
    Require(holders.fieldItemCards, "FieldItemCardDatabase").cards = ReadTable<FieldItemCard>(
        resources, kFieldItemCardPath, fieldItemCard, LineBreaks::Expand, BuildCard<FieldItemCard>);
}

void CsvReader::ActionCardDatabaseLoad(const platform::Resources& resources) {
    RequireClaimedCrystalTable();
    Require(holders.actionCards, "ActionCardDatabase").cards = ReadTable<ActionCard>(
        resources, kActionCardPath, actionCard, LineBreaks::Expand, BuildCard<ActionCard>);
}

void CsvReader::AxeCardDatabaseLoad(const platform::Resources& resources) {
    RequireClaimedCrystalTable();
    Require(holders.axeCards, "AxeCardDatabase").cards =
        ReadTable<AxeCard>(resources, kAxeCardPath, axeCard, LineBreaks::Expand, BuildCard<AxeCard>);
}

void CsvReader::TalkDatabaseLoad(const platform::Resources& resources) {
    Require(holders.talks, "TalkDatabase").talk =
        ReadTable<Talk>(resources, kTalkPath, talks, LineBreaks::Keep, BuildTalk);
}

}  // namespace content

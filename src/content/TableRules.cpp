/*
 * Checks the content tables in three stages: the raw text, then each row by itself, then the
 * loaded tables against each other. Problems are appended to a list with their path, line and
 * column, and the caller decides whether to stop. Each stage relies on the one before: rows can be
 * split only from readable text, and the last stage uses ids as row indexes. Two small reporters
 * fill in the place, RowProblems for a row of text and TableReport for a loaded record.
 */
#include "content/TableRules.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/Element.h"
#include "content/BattleItemCardDatabase.h"
#include "content/FieldItemCardDatabase.h"
#include "content/IntegerText.h"
#include "content/MonsterCardDatabase.h"
#include "content/MonsterDatabase.h"
#include "content/OptionDatabase.h"
#include "content/TalkDatabase.h"
#include "platform/Utf8.h"

namespace content {

namespace {

// A count, not the highest id: ids 0 to 81 make 82 rows.
constexpr int kMonsterIds = 82;  // monster 81 is the last boss; the profile needs every id below
constexpr int kMaxCrystalsOnCard = 10;
constexpr int kBaseOptionColumn = 14;

// Column 14 is left out because it holds a list joined by ':', which CheckBaseCrystals parses.
// Columns 5 and 7 must stay, since the card checks read them as numbers without testing again.
const std::vector<int> kCardIntegers = {0, 4, 5, 7, 8, 9, 10, 11, 12};

// Keeps empty pieces, so "3::4" gives "3", "" and "4", and an empty text gives one empty piece.
// The pieces are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

int LineOf(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
    return line;
}

// Collects one row's problems with its place filled in.
struct RowProblems {
    // Refers to the caller's layout and list without owning them, so a RowProblems must not
    // outlive the row check that made it.
    const TableLayout& layout;
    int line;
    std::vector<TableProblem>& out;

    void Add(int column, std::string message) const { out.push_back({layout.path, line, column, std::move(message)}); }
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The element text, and the element number beside it where the table has one (numberColumn -1: none).
void CheckElement(const RowProblems& report, const std::vector<std::string_view>& fields, int typeColumn,
                  int numberColumn) {
    const std::string_view type = fields[static_cast<std::size_t>(typeColumn)];
    const std::optional<Element> known = ParseElement(type);
    if (!known) {
        // Without a known element there is no number to compare with, so the check ends here.
        report.Add(typeColumn, "element " + Quoted(type) + " is not one of 火 水 風 土 聖 無");
        return;
    }
    if (numberColumn < 0) return;
    // Read without a test because CheckTableRow has already parsed every integer column, and the
    // number columns passed here, 7 for cards and 8 for crystals, are among them.
    const int number = *ParseInteger(fields[static_cast<std::size_t>(numberColumn)]);
    if (FactsOf(*known).number != number)
        report.Add(numberColumn, "element " + Quoted(type) + " has element number " +
                                     std::to_string(FactsOf(*known).number) + ", not " + std::to_string(number));
}

// Checks the four action columns, 6 to 9, each on its own, so one row can report up to four
// problems. "10-5-0" passes, "10-5" has too few parts, and "10-x-0" is reported for "x".
void CheckMonsterActions(const RowProblems& report, const std::vector<std::string_view>& fields) {
    for (int column = 6; column <= 9; ++column) {
        const std::string_view text = fields[static_cast<std::size_t>(column)];
        const std::string action = "action " + Quoted(text) + " is not attack-guard-heal";
        // '-' separates the parts, so an action can never hold a negative number.
        const auto parts = Split(text, '-');
        if (parts.size() < 3) {
            report.Add(column, action + " (three numbers joined by '-')");
            continue;
        }
        for (std::size_t k = 0; k < 3; ++k)
            if (!ParseInteger(parts[k])) {
                report.Add(column, action + ": " + Quoted(parts[k]) + " is not a number");
                // One report for each action is enough, so the remaining parts are skipped.
                break;
            }
    }
}

// Checks each id in the ':' list against the number of crystal rows. With 20 crystals "0:19"
// passes, while "20" is a number but has no row. The crystal table's size must therefore be known
// before any card row is checked.
void CheckBaseCrystals(const RowProblems& report, std::string_view list, int crystals) {
    const auto pieces = Split(list, ':');
    for (std::string_view piece : pieces) {
        const std::optional<int> id = ParseInteger(piece);
        if (!id)
            report.Add(kBaseOptionColumn, "base crystal " + Quoted(piece) + " is not a number");
        else if (*id < 0 || *id >= crystals)
            report.Add(kBaseOptionColumn, "base crystal " + std::to_string(*id) +
                                              " has no row in the crystal table (0 to " + std::to_string(crystals - 1) +
                                              ")");
    }
    // Counts all pieces, including those reported above, so a list of 11 is too long whatever it
    // holds.
    if (pieces.size() > static_cast<std::size_t>(kMaxCrystalsOnCard))
        report.Add(kBaseOptionColumn, std::to_string(pieces.size()) + " base crystals; a card carries at most " +
                                          std::to_string(kMaxCrystalsOnCard));
}

}  // namespace

// The numbers are the field count and the 0-based integer columns. CheckTableRow reads some
// columns of each kind as integers without testing them again, so a column it uses that way must
// be listed here. The five card tables share one shape and differ only in path and the type name
// expected in column 1.
const std::vector<TableLayout>& TableLayouts() {
    static const std::vector<TableLayout> layouts = {
        {CsvReader::kOptionPath, 10, {0, 2, 3, 4, 5, 8, 9}, TableKind::Crystal},
        {CsvReader::kMonsterPath, 10, {0, 3, 4, 5}, TableKind::Monster},
        {CsvReader::kMonsterCardPath, 15, kCardIntegers, TableKind::Card, "MonsterCard"},
        {CsvReader::kBattleItemCardPath, 15, kCardIntegers, TableKind::Card, "BattleItemCard"},
        {CsvReader::kFieldItemCardPath, 15, kCardIntegers, TableKind::Card, "FieldItemCard"},
        {CsvReader::kActionCardPath, 15, kCardIntegers, TableKind::Card, "ActionCard"},
        {CsvReader::kAxeCardPath, 15, kCardIntegers, TableKind::Card, "AxeCard"},
        {CsvReader::kTalkPath, 2, {0}, TableKind::Talk},
    };
    return layouts;
}

// Compares the characters and not the pointers, so an equal path from another string also matches.
// An unknown path is a mistake in the calling code and not in the content, so it throws
// logic_error instead of reporting a table problem.
const TableLayout& TableLayoutOf(const char* path) {
    for (const TableLayout& layout : TableLayouts())
        if (std::string_view(layout.path) == path) return layout;
    throw std::logic_error(std::string("no table layout for ") + path);
}

// Returns false only for NUL bytes or invalid UTF-8. A missing header or missing rows are added to
// problems but still return true, so a caller has to look at the list as well as the result.
bool CheckTableText(const TableLayout& layout, std::string_view text, std::vector<TableProblem>& problems) {
    auto add = [&](int line, std::string message) { problems.push_back({layout.path, line, -1, std::move(message)}); };
    // NUL is valid UTF-8, so the next check would let it through. It goes first because plain
    // Latin text saved as UTF-16 has a zero in every second byte, and this message names that
    // cause.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        add(LineOf(text, nul), "holds NUL bytes: the tables are UTF-8 text (is this UTF-16?)");
        return false;
    }
    if (const std::size_t bad = platform::FirstInvalidUtf8(text); bad != std::string_view::npos) {
        add(LineOf(text, bad), "invalid UTF-8 (byte " + std::to_string(bad) + "): the tables are UTF-8 text");
        return false;
    }
    // Finds the end of the header. Blank lines after it do not count as rows, so "id,name\r\n\r\n"
    // is a header without rows. The empty text is tested first because it has no line break either
    // and would otherwise get the wrong message.
    const std::size_t lineBreak = text.find_first_of("\r\n");
    if (text.empty()) add(0, "table is empty: expected a header line and at least one row");
    else if (lineBreak == std::string_view::npos || text.find_first_not_of("\r\n", lineBreak) == std::string_view::npos)
        add(0, "table has a header but no rows");
    return true;
}

// Works in steps that protect the later ones: the field count, then the integers, then the rules
// of the kind. A failure in either of the first two ends the row, while the remaining rules are
// all checked, so one pass can report several problems.
void CheckTableRow(const TableLayout& layout, const std::vector<std::string_view>& fields, int line, int position,
                   int crystals, std::vector<TableProblem>& problems) {
    const RowProblems report{layout, line, problems};
    // The count must match exactly, because a comma inside a text would shift every later field.
    // Everything below indexes fields by column and needs them all present.
    if (fields.size() != layout.fieldCount) {
        report.Add(-1, "expected " + std::to_string(layout.fieldCount) + " fields, found " +
                           std::to_string(fields.size()) + " (a text field must not hold a comma)");
        return;
    }
    // Goes through all integer columns before giving up, so every bad number in the row is
    // reported at once.
    bool numbers = true;
    for (int column : layout.integerColumns)
        if (!ParseInteger(fields[static_cast<std::size_t>(column)])) {
            report.Add(column, Quoted(fields[static_cast<std::size_t>(column)]) + " is not a number");
            numbers = false;
        }
    if (!numbers) return;
    // Valid only for columns in layout.integerColumns, which the loop above has proved to parse;
    // for others the dereference could hit an empty optional.
    auto integer = [&](int column) { return *ParseInteger(fields[static_cast<std::size_t>(column)]); };
    // Lookups such as OptionDatabase::Find use the id as an index, so a gap or a swap would return
    // another row. Positions start at 0: the row with id 3 must be the fourth after the header.
    if (integer(0) != position)
        report.Add(0, "id " + std::to_string(integer(0)) + " differs from its row position " + std::to_string(position));
    switch (layout.kind) {
        case TableKind::Crystal:
            if (integer(9) < 1 || integer(9) > 5)
                report.Add(9, "crystal rank " + std::to_string(integer(9)) + " is outside 1 to 5");
            CheckElement(report, fields, 7, 8);
            break;
        case TableKind::Monster:
            if (fields[1].empty()) report.Add(1, "monster name is empty");
            // The monster table has no element number column, hence -1.
            CheckElement(report, fields, 2, -1);
            if (integer(4) < 0) report.Add(4, "monster exp must not be negative");
            if (integer(5) <= 0) report.Add(5, "monster hp must be above 0");
            CheckMonsterActions(report, fields);
            break;
        case TableKind::Card:
            // All card tables have the same columns, so this type name is what reveals a file
            // whose contents belong to another card table.
            if (fields[1] != layout.cardType)
                report.Add(1, "cardType " + Quoted(fields[1]) + " should be " + Quoted(layout.cardType));
            if (fields[3].empty()) report.Add(3, "card name is empty");
            if (integer(5) < 1 || integer(5) > 5)
                report.Add(5, "card rank " + std::to_string(integer(5)) + " is outside 1 to 5");
            CheckElement(report, fields, 6, 7);
            CheckBaseCrystals(report, fields[kBaseOptionColumn], crystals);
            break;
        case TableKind::Talk:
            if (fields[1].empty()) report.Add(1, "talk name is empty");
            break;
    }
}

namespace {

// Problems of a loaded table, placed at the row of a record (or the table as a whole).
struct TableReport {
    const char* path;
    std::vector<TableProblem>& out;

    void Add(int id, std::string message) const { out.push_back({path, id < 0 ? 0 : id + 2, -1, std::move(message)}); }

    template <class Cards>
    void RequireName(const Cards& cards, int id, const std::string& name) const {
        if (static_cast<int>(cards.size()) <= id)
            Add(static_cast<int>(cards.size()) - 1, "id " + std::to_string(id) + " (\"" + name + "\") is missing");
        else if (cards[static_cast<std::size_t>(id)].cardName != name)
            Add(id, "id " + std::to_string(id) + " must be \"" + name + "\", found \"" +
                        cards[static_cast<std::size_t>(id)].cardName + "\"");
    }
};

// Compares the two tables row by row, since a monster and its card share an id. The size checks
// come first and do not end the function, so differences in the rows that do exist are still
// reported.
void CheckMonstersAndTheirCards(const MonsterDatabase& monsters, const MonsterCardDatabase& cards,
                                std::vector<TableProblem>& out) {
    const TableReport monsterTable{CsvReader::kMonsterPath, out};
    const TableReport cardTable{CsvReader::kMonsterCardPath, out};
    const int monsterRows = static_cast<int>(monsters.monsters.size());
    const int cardRows = static_cast<int>(cards.cards.size());
    if (monsterRows < kMonsterIds)
        monsterTable.Add(monsterRows - 1, "monster table has " + std::to_string(monsterRows) +
                                              " rows; ids up to 81 (the last boss) must exist");
    if (cardRows != monsterRows)
        cardTable.Add(cardRows - 1, "monster card table has " + std::to_string(cardRows) +
                                        " rows but the monster table " + std::to_string(monsterRows) +
                                        ": monster n and monster card n are the same creature");
    // Stops at the shorter table: with 80 monsters and 82 cards it compares ids 0 to 79, and the
    // count message above covers the rest.
    for (int id = 0; id < cardRows && id < monsterRows; ++id) {
        const auto& card = cards.cards[static_cast<std::size_t>(id)];
        const auto& monster = monsters.monsters[static_cast<std::size_t>(id)];
        if (card.cardName != monster.name)
            cardTable.Add(id, "name \"" + card.cardName + "\" differs from monster " + std::to_string(id) + " \"" +
                                  monster.name + "\"");
        if (card.elementType != monster.elementType)
            cardTable.Add(id, "element differs from monster " + std::to_string(id));
        if (card.optionList.size() < 2)
            cardTable.Add(id, "a monster card needs at least two base crystals (an offering removes the first two)");
    }
}

void CheckActionsAndAxes(const ActionCardDatabase& actions, const AxeCardDatabase& axes,
                         std::vector<TableProblem>& out) {
    const TableReport actionTable{CsvReader::kActionCardPath, out};
    const TableReport axeTable{CsvReader::kAxeCardPath, out};
    if (actions.cards.size() < 2) actionTable.Add(0, "action cards 0 and 1 (the starter deck) are missing");
    actionTable.RequireName(actions.cards, 2, "キャプチャー");
    // These two are looked for by name at any id, unlike the card at id 2, so a missing one has no
    // row to point at and is reported for the whole table.
    for (const char* support : {"攻撃サポート", "防御サポート"}) {
        bool found = false;
        for (const auto& card : actions.cards) found = found || card.cardName == support;
        if (!found) actionTable.Add(-1, std::string("no action card is named \"") + support + "\"");
    }
    for (const auto& card : actions.cards)
        if (card.typeName != "バトル専用") actionTable.Add(card.id, "an action card must be \"バトル専用\" to reach the hand");
    if (axes.cards.empty()) axeTable.Add(0, "axe 0 (the starter axe) is missing");
    axeTable.RequireName(axes.cards, 1, "銀の斧");
    axeTable.RequireName(axes.cards, 2, "金の斧");
    for (const auto& card : axes.cards)
        if (card.typeName != "バトル専用") axeTable.Add(card.id, "an axe must be \"バトル専用\" to reach the hand");
}

// Checks the two item tables with opposite type rules: every battle item must have the type
// "バトル専用" and no field item may have it. Both need a use limit of at least 1.
void CheckItems(const BattleItemCardDatabase& battleItems, const FieldItemCardDatabase& fieldItems,
                std::vector<TableProblem>& out) {
    const TableReport battleTable{CsvReader::kBattleItemCardPath, out};
    const TableReport fieldTable{CsvReader::kFieldItemCardPath, out};
    const char* protective[] = {"ロープ", "りんご", "スマートホーン", "撥水抜群マント", "肉球手袋", "水筒"};
    // The array order fixes the ids: "ロープ" must be id 5 and "水筒" id 10. Reordering the array or
    // the table rows breaks the match.
    for (int k = 0; k < 6; ++k) fieldTable.RequireName(fieldItems.cards, 5 + k, protective[k]);
    // Only the presence of id 11 is checked, so its name may change freely.
    if (fieldItems.cards.size() < 12)
        fieldTable.Add(static_cast<int>(fieldItems.cards.size()) - 1, "field item 11 (the battle bonus item) is missing");
    for (const auto& card : fieldItems.cards) {
        if (card.typeName == "バトル専用") fieldTable.Add(card.id, "a field item must not be \"バトル専用\"");
        if (card.maxUseCount <= 0) fieldTable.Add(card.id, "a field item needs a use limit above 0");
    }
    for (const auto& card : battleItems.cards) {
        if (card.typeName != "バトル専用") battleTable.Add(card.id, "a battle item must be \"バトル専用\"");
        if (card.maxUseCount <= 0) battleTable.Add(card.id, "a battle item needs a use limit above 0");
        // A found item has its crystals' numbers, a reloaded one the level rule's; they must agree.
        BattleItemCard levelled = card;
        // Recalculates on a copy, so the table's row keeps the numbers it is compared by.
        levelled.LoadCardLevel();
        if (levelled.attack != card.attack || levelled.guard != card.guard || levelled.heal != card.heal)
            battleTable.Add(card.id, "crystals give " + std::to_string(card.attack) + "/" + std::to_string(card.guard) +
                                         "/" + std::to_string(card.heal) + " but level and base values give " +
                                         std::to_string(levelled.attack) + "/" + std::to_string(levelled.guard) + "/" +
                                         std::to_string(levelled.heal));
    }
}

}  // namespace

// Expects every holder to be set and already filled, because all of them are dereferenced without
// a test. It reads the tables and changes none of them.
std::vector<TableProblem> CheckLoadedTables(const CsvReader::Holders& tables) {
    std::vector<TableProblem> problems;
    const auto& crystals = tables.options->options;
    // The empty() test comes first because crystals[0] does not exist in a table without rows.
    if (!crystals.empty() && (crystals[0].attack != 0 || crystals[0].guard != 0 || crystals[0].heal != 0))
        TableReport{CsvReader::kOptionPath, problems}.Add(
            0, "crystal 0 is the empty crystal and must have no attack, guard or heal");
    CheckMonstersAndTheirCards(*tables.monsters, *tables.monsterCards, problems);
    CheckItems(*tables.battleItemCards, *tables.fieldItemCards, problems);
    CheckActionsAndAxes(*tables.actionCards, *tables.axeCards, problems);
    return problems;
}

}  // namespace content

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/CsvReader.h"

namespace content {

enum class TableKind { Crystal, Monster, Card, Talk };

// One table's shape: where it lives, how many fields a row holds, which of them are integers.
struct TableLayout {
    const char* path;
    std::size_t fieldCount;
    std::vector<int> integerColumns;
    TableKind kind;
    const char* cardType = "";  // the card tables: what column 1 must name
};

struct TableProblem {
    std::string path;  // the table's resource path
    int line = 0;      // 1-based, the header is line 1; 0 for the table as a whole
    int column = -1;   // 0-based field; -1 for none
    std::string message;
};

// The contract of the eight tables, one list shared by the game's loader (which stops at the
// first problem) and the content checker (which reports them all), so that nothing the
// checker rejects can start the game.

// The eight layouts in load order, crystals first.
const std::vector<TableLayout>& TableLayouts();
const TableLayout& TableLayoutOf(const char* path);

// The text as a whole: UTF-8 without NUL bytes, a header and at least one row. False when
// its lines cannot be read as rows at all.
bool CheckTableText(const TableLayout& layout, std::string_view text, std::vector<TableProblem>& problems);

// One data row: its field count, integers, id (its position), and what its kind requires.
// `crystals` is the size of the crystal table, which every base crystal must be a row of.
void CheckTableRow(const TableLayout& layout, const std::vector<std::string_view>& fields, int line, int position,
                   int crystals, std::vector<TableProblem>& problems);

// What the game needs of the loaded tables as a whole: the rows it names by id (the starter
// deck, キャプチャー, the last boss …) and the agreement between each monster and its card.
std::vector<TableProblem> CheckLoadedTables(const CsvReader::Holders& tables);

}  // namespace content

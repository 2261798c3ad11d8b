#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/FieldData.h"

namespace content {

// Reads floor map text: a header line, then one "fieldType,eventID,eventEffect" line per cell,
// five cells per row, at least six rows (the field always shows the current row and the five
// ahead). Parsing is pure so that the field screen and the content checker read maps alike;
// the checker wants every problem of a file, the field only needs to refuse a broken floor.
class MapDataLoader {
public:
    static constexpr int kColumns = 5;
    static constexpr int kMinRows = 6;

    using Row = std::array<FieldData, kColumns>;

    struct Problem {
        int line = 0;  // 1-based, the header is line 1; 0 for the file as a whole
        std::string message;
    };

    struct Result {
        std::vector<Row> rows;
        std::vector<Problem> problems;
        bool Ok() const { return problems.empty(); }
    };

    // Every problem of the text; `rows` holds the cells that could be read, complete rows only.
    static Result Parse(std::string_view text);

    // The rows of a valid map; throws platform::ContentError "file:line: message" for the
    // first problem, so a broken floor is never half played.
    static std::vector<Row> Load(std::string_view text, const std::string& fileName);

    // The file line that holds the cell at this row and column (the header is line 1).
    static int LineOf(int row, int column) { return 2 + row * kColumns + column; }

    // "CSV/MapData/Sougen - 1": the resource path of a floor.
    static std::string ResourcePath(const std::string& dungeonName, int dungeonFloor);
};

}  // namespace content

/*
 * Turns floor map text into rows of five cells and a list of problems. Parse splits the lines,
 * reads each one after the header as a cell and carries on past bad ones, then checks the cell
 * count. Load runs the same Parse but throws on the first problem.
 */
#include "content/MapDataLoader.h"

#include <optional>

#include "content/IntegerText.h"
#include "platform/ContentError.h"

namespace content {

namespace {

// Lines end at line feeds; a carriage return before one is dropped. A final line feed
// closes the last line rather than opening an empty one.
std::vector<std::string_view> SplitMapLines(std::string_view text) {
    // The lines are views into `text`, so they are valid only as long as it is.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // After a last line without a line feed this is one past the size, which also ends the
        // loop.
        start = end + 1;
    }
    return lines;
}

std::optional<FieldData> ParseCell(std::string_view line, std::string& problem) {
    int values[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int k = 0; k < 3; ++k) {
        const std::size_t comma = line.find(',', start);
        const bool last = k == 2;
        // The first two numbers must be followed by a comma: "5,0" fails at k = 1 and reports 2
        // found.
        if (!last && comma == std::string_view::npos) {
            problem = "expected 3 numbers (fieldType,eventID,eventEffect), found " + std::to_string(k + 1);
            return std::nullopt;
        }
        if (last && comma != std::string_view::npos) {
            problem = "expected 3 numbers (fieldType,eventID,eventEffect), found more";
            return std::nullopt;
        }
        const std::string_view piece = last ? line.substr(start) : line.substr(start, comma - start);
        const std::optional<int> value = content::ParseInteger(piece);
        if (!value) {
            problem = "\"" + std::string(piece) + "\" is not a number";
            return std::nullopt;
        }
        values[k] = *value;
        start = comma + 1;
    }
    return FieldData{values[0], values[1], values[2]};
}

}  // namespace

MapDataLoader::Result MapDataLoader::Parse(std::string_view text) {
    Result result;
    const std::vector<std::string_view> lines = SplitMapLines(text);
    // Only an empty text has no lines. A lone line feed counts as an empty header and fails the
    // row check below.
    if (lines.empty()) {
        result.problems.push_back({0, "empty file: expected a header line and cells"});
        return result;
    }
    Row row{};
    int column = 0;
    int cells = 0;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(index) + 1;
        std::string problem;
        const std::optional<FieldData> cell = ParseCell(lines[index], problem);
        ++cells;
        // A bad cell still takes its place (as an empty cell), so the cells after it keep
        // their rows and columns and later problems point at the right places.
        if (!cell) result.problems.push_back({lineNumber, problem});
        row[static_cast<std::size_t>(column)] = cell.value_or(FieldData{});
        // `row` is reused, as all five places are overwritten before the next push. An incomplete
        // last row is never pushed.
        if (++column == kColumns) {
            result.rows.push_back(row);
            column = 0;
        }
    }
    // Bad cells count too. 32 cells leave a remainder of 2, while 25 divide evenly but make only 5
    // rows. A header alone gives 0 rows and fails the second check.
    if (cells % kColumns != 0)
        result.problems.push_back({static_cast<int>(lines.size()),
                                   std::to_string(cells) + " cells is not a multiple of " + std::to_string(kColumns)});
    else if (cells / kColumns < kMinRows)
        result.problems.push_back({static_cast<int>(lines.size()), std::to_string(cells / kColumns) +
                                                                       " rows; a floor needs at least " +
                                                                       std::to_string(kMinRows)});
    return result;
}

std::vector<MapDataLoader::Row> MapDataLoader::Load(std::string_view text, const std::string& fileName) {
    Result result = Parse(text);
    if (!result.Ok()) {
        // Cell problems are added in line order and the count check comes last, so the front is
        // the earliest in the file.
        const Problem& first = result.problems.front();
        throw platform::ContentError(fileName + ":" + std::to_string(first.line) + ": " + first.message);
    }
    // A member of a local is not moved by itself on return, so without std::move the rows would be
    // copied.
    return std::move(result.rows);
}

std::string MapDataLoader::ResourcePath(const std::string& dungeonName, int dungeonFloor) {
    return "CSV/MapData/" + dungeonName + " - " + std::to_string(dungeonFloor);
}

}  // namespace content

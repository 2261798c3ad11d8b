#pragma once

#include <string>

#include "platform/ContentError.h"

namespace content {

// A content table that breaks the loader's rules. The game cannot run on half a table, so
// this stops start-up; the message points at the exact place to fix:
//   resources/CSV/Option - data.csv:4: column 2: "x" is not a number
// `line` is 1-based and counts the header; `column` is the 0-based field number.
// Either is 0 / -1 when the problem has no such place (a missing file, a wrong field count).
// It is a ContentError, so start-up reports it like any other broken content file.
class TableError : public platform::ContentError {
public:
    TableError(std::string file, int line, int column, std::string problem);

    const std::string& file() const { return fileName; }
    int line() const { return lineNumber; }
    int column() const { return columnNumber; }
    const std::string& problem() const { return problemText; }

private:
    std::string fileName;
    int lineNumber;
    int columnNumber;
    std::string problemText;
};

}  // namespace content

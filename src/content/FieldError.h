#pragma once

#include <stdexcept>
#include <string>

namespace content {

// A record's constructor found a value it cannot use (a crystal id with no row, a monster
// action that is not three numbers). Records know nothing of files, so they only say which
// constructor argument was wrong; the table loader turns this into a TableError with the
// file and line. The full constructors take their arguments in column order, so the
// argument index is the column.
class FieldError : public std::runtime_error {
public:
    explicit FieldError(const std::string& problem, int column = -1)
        : std::runtime_error(problem), columnNumber(column) {}

    int column() const { return columnNumber; }

private:
    int columnNumber;
};

}  // namespace content

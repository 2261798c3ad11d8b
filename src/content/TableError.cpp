/*
 * Builds the message from the place and the problem, and keeps the parts for callers that need
 * them singly.
 */
#include "content/TableError.h"

namespace content {

namespace {

// Leaves out a line of 0 or a negative column, so a missing file reads "path: problem".
std::string Describe(const std::string& file, int line, int column, const std::string& problem) {
    std::string text = file;
    if (line > 0) text += ":" + std::to_string(line);
    text += ": ";
    if (column >= 0) text += "column " + std::to_string(column) + ": ";
    return text + problem;
}

}  // namespace

// The base class is initialised first, so Describe reads file and problem before they are moved
// from.
TableError::TableError(std::string file, int line, int column, std::string problem)
    : platform::ContentError(Describe(file, line, column, problem)),
      fileName(std::move(file)),
      lineNumber(line),
      columnNumber(column),
      problemText(std::move(problem)) {}

}  // namespace content

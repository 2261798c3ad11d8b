/*
 * Appends findings to one vector and reads them back in that order. Contains builds the same
 * "file:line: message" text that Print writes, so a search may span the file, line and message
 * parts.
 */
#include "content_check/ProblemList.h"

namespace content_check {

void ProblemList::Add(const std::string& file, int line, const std::string& message) {
    problems.push_back({file, line, message});
}

bool ProblemList::Contains(const std::string& text) const {
    for (const Problem& problem : problems)
        if ((problem.file + ":" + std::to_string(problem.line) + ": " + problem.message).find(text) != std::string::npos)
            return true;
    return false;
}

void ProblemList::Print(std::ostream& out) const {
    for (const Problem& problem : problems) out << problem.file << ":" << problem.line << ": " << problem.message << "\n";
}

}  // namespace content_check

#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace content_check {

// Everything the checker found, in the order found, printed as "file:line: message" so an
// editor can jump to each place. Line 0 means the file as a whole.
class ProblemList {
public:
    struct Problem {
        std::string file;
        int line = 0;
        std::string message;
    };

    void Add(const std::string& file, int line, const std::string& message);
    bool Empty() const { return problems.empty(); }
    std::size_t Size() const { return problems.size(); }
    const std::vector<Problem>& All() const { return problems; }
    bool Contains(const std::string& text) const;

    void Print(std::ostream& out) const;

private:
    std::vector<Problem> problems;
};

}  // namespace content_check

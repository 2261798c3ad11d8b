#include <iostream>

#include "ContentChecker.h"

// content_check [RESOURCES]: checks the game's content under RESOURCES (default "resources")
// and prints every problem as "file:line: message". Exit 0 when clean, 1 with problems, 2 on misuse.
int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: content_check [resources folder]\n";
        return 2;
    }
    const std::filesystem::path root = argc == 2 ? argv[1] : "resources";
    if (!std::filesystem::is_directory(root)) {
        std::cerr << root.string() << ": not a folder\n";
        return 2;
    }
    const content_check::ProblemList problems = content_check::ContentChecker(root).Run();
    problems.Print(std::cout);
    if (!problems.Empty()) {
        std::cout << problems.Size() << " problem(s)\n";
        return 1;
    }
    std::cout << "content is clean\n";
    return 0;
}

#include <iostream>
#include <string>

#include "ContentChecker.h"

// content_check [RESOURCES] [--bodies FILE]: checks the game's content under RESOURCES (default
// "resources") and the monster pictures' body table (default: the asset tool's, beside
// RESOURCES) and prints every problem as "file:line: message". Exit 0 when clean, 1 with
// problems, 2 on misuse.
int main(int argc, char** argv) {
    std::filesystem::path root = "resources";
    std::filesystem::path bodies;
    bool rootGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--bodies" && i + 1 < argc && *argv[i + 1]) {
            bodies = argv[++i];
        } else if (!rootGiven && !argument.empty() && argument.rfind("--", 0) != 0) {
            root = argument;
            rootGiven = true;
        } else {
            std::cerr << "usage: content_check [resources folder] [--bodies FILE]\n";
            return 2;
        }
    }
    if (!std::filesystem::is_directory(root)) {
        std::cerr << root.string() << ": not a folder\n";
        return 2;
    }
    const content_check::ProblemList problems = content_check::ContentChecker(root, bodies).Run();
    problems.Print(std::cout);
    if (!problems.Empty()) {
        std::cout << problems.Size() << " problem(s)\n";
        return 1;
    }
    std::cout << "content is clean\n";
    return 0;
}

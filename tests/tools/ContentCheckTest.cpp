#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ContentChecker.h"

namespace {

namespace fs = std::filesystem;

fs::path SourceDir() {
#ifdef RERAD_SOURCE_DIR
    return RERAD_SOURCE_DIR;
#else
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
#endif
}

fs::path FixtureDir() { return SourceDir() / "tests" / "data" / "content_check"; }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Fixture lines write a line break as backslash and n.
std::string Unescape(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A copy of the shipped resources with one fixture's breakage applied. A fixture is a list of
// steps on files of that copy (see tests/data/content_check/README.md):
//   file <path>        the file the next steps change
//   find <text> / replace <text>   replace the first occurrence
//   line <n> / text <text>         replace line n (1-based)
//   truncate <n>       keep the first n lines
//   delete-file        remove the file
//   expect <text>      a problem the checker must report (file:line: message, or a part of it)
class BrokenContent {
public:
    explicit BrokenContent(const std::string& fixture) {
        root = fs::temp_directory_path() / ("rerad_content_check_" + fixture + "_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(SourceDir() / "resources", root, fs::copy_options::recursive);
        Apply(Lines(ReadFile(FixtureDir() / (fixture + ".fixture"))));
    }
    ~BrokenContent() { fs::remove_all(root); }

    fs::path root;
    std::vector<std::string> expected;

private:
    void Apply(const std::vector<std::string>& steps) {
        fs::path file;
        std::string find;
        int line = 0;
        for (const std::string& step : steps) {
            const std::size_t space = step.find(' ');
            const std::string verb = step.substr(0, space);
            const std::string argument = Unescape(space == std::string::npos ? "" : step.substr(space + 1));
            if (verb == "file") file = root / argument;
            else if (verb == "find") find = argument;
            else if (verb == "replace") {
                std::string text = ReadFile(file);
                const std::size_t at = text.find(find);
                ASSERT_NE(at, std::string::npos) << "fixture text not found: " << find;
                WriteFile(file, text.replace(at, find.size(), argument));
            } else if (verb == "line") line = std::stoi(argument);
            else if (verb == "text") {
                std::vector<std::string> lines = Lines(ReadFile(file));
                ASSERT_LT(line - 1, static_cast<int>(lines.size()));
                lines[static_cast<std::size_t>(line - 1)] = argument;
                WriteFile(file, Join(lines));
            } else if (verb == "truncate") {
                std::vector<std::string> lines = Lines(ReadFile(file));
                lines.resize(static_cast<std::size_t>(std::stoi(argument)));
                WriteFile(file, Join(lines));
            } else if (verb == "delete-file") fs::remove(file);
            else if (verb == "expect") expected.push_back(argument);
        }
    }
};

TEST(ContentCheck, TheShippedContentIsClean) {
    const content_check::ProblemList problems = content_check::ContentChecker(SourceDir() / "resources").Run();
    std::ostringstream printed;
    problems.Print(printed);
    EXPECT_TRUE(problems.Empty()) << printed.str();
}

class ContentCheckFixture : public testing::TestWithParam<std::string> {};

TEST_P(ContentCheckFixture, ReportsTheBreakage) {
    BrokenContent content(GetParam());
    ASSERT_FALSE(content.expected.empty()) << "fixture expects nothing";
    const content_check::ProblemList problems = content_check::ContentChecker(content.root).Run();
    std::ostringstream printed;
    problems.Print(printed);
    for (const std::string& expected : content.expected) {
        // Files are named under the copied folder; fixtures name them from resources/.
        EXPECT_NE(printed.str().find(expected), std::string::npos) << "missing: " << expected << "\n" << printed.str();
    }
}

std::vector<std::string> Fixtures() {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(FixtureDir()))
        if (item.path().extension() == ".fixture") names.push_back(item.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Broken, ContentCheckFixture, testing::ValuesIn(Fixtures()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace

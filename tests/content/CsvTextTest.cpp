/*
 * Checks the text helpers below the table reader: cutting a text into lines, cutting a line into
 * fields, and turning a written backslash and n into a line break. The two splitters return views
 * into the text they are given, so that text has to outlive the result. The helpers are tested on
 * plain strings, without files or holders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CsvText.h"

namespace content {
namespace {

// Copies the views into strings so that the result can be compared with the expected list.
std::vector<std::string> Strings(const std::vector<std::string_view>& views) { return {views.begin(), views.end()}; }

struct SplitCase {
    std::string text;
    std::vector<std::string> expected;
};

void PrintTo(const SplitCase& c, std::ostream* out) { *out << testing::PrintToString(c.text); }

class SplitCsvLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCsvLinesTest, EndsLinesAtEveryBreakKind) {
    EXPECT_EQ(Strings(SplitCsvLines(GetParam().text)), GetParam().expected);
}

// A break ends a line and does not start another, so "a\n\n" gives "a" and one empty line. CR
// followed by LF is one break, but LF followed by CR is two. In "a\r\r\nb" the first CR ends "a"
// and the CR LF pair ends an empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCsvLinesTest,
    testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}}, SplitCase{"a\n", {"a"}}, SplitCase{"a\nb", {"a", "b"}},
                    SplitCase{"a\r\nb\r\n", {"a", "b"}}, SplitCase{"a\rb\r", {"a", "b"}},
                    SplitCase{"a\n\rb", {"a", "", "b"}}, SplitCase{"a\r\r\nb", {"a", "", "b"}},
                    SplitCase{"a\n\nb", {"a", "", "b"}}, SplitCase{"a\n\n", {"a", ""}}, SplitCase{"\n", {""}}));

class SplitCsvFieldsTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCsvFieldsTest, SplitsAtEveryCommaWithoutQuotingOrTrimming) {
    EXPECT_EQ(Strings(SplitCsvFields(GetParam().text)), GetParam().expected);
}

// An empty line still has one empty field, unlike an empty text, which has no lines. Quotes have
// no meaning, so a comma between them splits too.
INSTANTIATE_TEST_SUITE_P(Cases, SplitCsvFieldsTest,
                         testing::Values(SplitCase{"", {""}}, SplitCase{"a", {"a"}}, SplitCase{"a,,b", {"a", "", "b"}},
                                         SplitCase{",", {"", ""}}, SplitCase{" a , b ", {" a ", " b "}},
                                         SplitCase{"\"a,b\"", {"\"a", "b\""}}));

class ExpandLineBreaksTest : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(ExpandLineBreaksTest, TurnsBackslashNIntoABreak) {
    // The helper changes its argument in place, so it works on a copy of the constant parameter.
    std::string field = GetParam().first;
    ExpandLineBreaks(field);
    EXPECT_EQ(field, GetParam().second);
}

// In the case of two backslashes and an n, the first backslash stays and the second forms the
// break with the n. A backslash at the end has no n after it and is kept.
INSTANTIATE_TEST_SUITE_P(Cases, ExpandLineBreaksTest,
                         testing::Values(std::pair{"", ""}, std::pair{"abc", "abc"}, std::pair{"a\\nb", "a\nb"},
                                         std::pair{"\\n\\n", "\n\n"}, std::pair{"\\\\n", "\\\n"},
                                         std::pair{"a\\", "a\\"}, std::pair{"n\\", "n\\"}));

}  // namespace
}  // namespace content

/*
 * Runs the body table check on small CSV texts held in memory and looks for the expected wording
 * among the problems it gathers. Each case goes through Check with the same monster list, and the
 * outcome is read from the ProblemList handed in, not from a return value. A second test takes the
 * Run path with a file that does not exist.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "BodyCheck.h"

namespace {

struct BodyCase {
    const char* what;
    const char* table;
    const char* expected;  // a part of the one problem, or "" for a clean table
};

// Order matters: a monster's number is its index from 0, so セイレイ, the fifth, is reported as
// monster 4.
const std::vector<std::string> kMonsters{"ぷにまる", "ヤマビコ", "ノロイ人形", "ボウレイ騎士", "セイレイ"};

// Each case names the five monsters above; the last column is the problem it must give.
const BodyCase kCases[] = {
    {"three monsters to a body is fine", "name,body\nぷにまる,slime\nヤマビコ,ghost\nノロイ人形,ghost\nボウレイ騎士,ghost\nセイレイ,orb\n",
     ""},
    {"a byte-order mark, CRLF and spaces are read through",
     "\xEF\xBB\xBFname,body\r\nぷにまる, slime\r\nヤマビコ,ghost\r\nノロイ人形,doll\r\nボウレイ騎士,armour\r\n\r\nセイレイ,ghost\r\n", ""},
    {"a fourth monster on one body", "name,body\nぷにまる,ghost\nヤマビコ,ghost\nノロイ人形,ghost\nボウレイ騎士,ghost\nセイレイ,orb\n",
     ":5: body ghost serves more than 3 monsters (ぷにまる, ヤマビコ, ノロイ人形, ボウレイ騎士)"},
    {"a monster left out", "name,body\nぷにまる,slime\nヤマビコ,ghost\nノロイ人形,doll\nボウレイ騎士,armour\n",
     ":0: monster 4 セイレイ has no body"},
    {"a row for no monster", "name,body\nぷにまる,slime\nヤマビコ,ghost\nノロイ人形,doll\nボウレイ騎士,armour\nセイレイ,ghost\nオバケ,ghost\n",
     ":7: no monster is named オバケ"},
    {"a name given twice", "name,body\nぷにまる,slime\nヤマビコ,ghost\nノロイ人形,doll\nボウレイ騎士,armour\nセイレイ,ghost\nぷにまる,orb\n",
     ":7: ぷにまる has a body already (line 2)"},
    {"a table without its header", "ぷにまる,slime\nヤマビコ,ghost\nノロイ人形,doll\nボウレイ騎士,armour\nセイレイ,ghost\n",
     ":1: expected the header name,body"},
    {"a row that is not name,body", "name,body\nぷにまる,slime\nヤマビコ\nノロイ人形,doll,extra\nボウレイ騎士,armour\nセイレイ,,\n",
     ":3: expected name,body"},
};

TEST(BodyCheck, ReportsAWornOutOrMissingBody) {
    for (const BodyCase& c : kCases) {
        SCOPED_TRACE(c.what);
        content_check::ProblemList problems;
        content_check::BodyCheck("bodies.csv", kMonsters, problems).Check(c.table);
        std::ostringstream printed;
        problems.Print(printed);
        if (*c.expected == '\0') {
            EXPECT_TRUE(problems.Empty()) << printed.str();
        } else {
            EXPECT_TRUE(problems.Contains(c.expected)) << printed.str();
        }
    }
}

TEST(BodyCheck, AMissingTableIsAProblemNotACrash) {
    content_check::ProblemList problems;
    content_check::BodyCheck("/nonexistent/bodies.csv", kMonsters, problems).Run();
    EXPECT_TRUE(problems.Contains("bodies.csv:0: body table is missing"));
}

}  // namespace

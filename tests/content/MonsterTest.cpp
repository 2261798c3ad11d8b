/*
 * Builds monsters from text columns and checks how each "a-b-c" action text becomes an ActionData.
 * One table holds texts that parse into the second action, another holds texts that must throw a
 * FieldError naming the fourth action's column. Both go through MakeMonster, which fixes the other
 * columns to valid values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/FieldError.h"
#include "content/Monster.h"

namespace content {
namespace {

// Only the second and fourth action texts vary, so an error can come from no other action column.
Monster MakeMonster(const std::string& second, const std::string& fourth = "0-0-0") {
    return Monster(3, "ゴブリン", Element::Earth, 2, 12, 50, "1-2-3", second, "0-0-0", fourth);
}

TEST(MonsterTest, ActionsFollowTheColumnsInOrder) {
    const Monster monster = MakeMonster("4-5-6", "7-8-9");
    EXPECT_EQ(monster.actions, (std::vector<ActionData>{{1, 2, 3}, {4, 5, 6}, {0, 0, 0}, {7, 8, 9}}));
    EXPECT_EQ(monster.actionData[1], "4-5-6");
    EXPECT_EQ(monster.hp, 50);
    EXPECT_EQ(monster.exp, 12);
}

struct ActionCase {
    std::string text;
    ActionData expected;
};

void PrintTo(const ActionCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class MonsterActionTest : public testing::TestWithParam<ActionCase> {};

TEST_P(MonsterActionTest, TakesTheFirstThreePieces) {
    EXPECT_EQ(MakeMonster(GetParam().text).actions[1], GetParam().expected);
}

// Pieces after the third are ignored even when empty or not a number, and spaces or a plus sign
// around a number are accepted: " 4 - 5 -+6" still gives 4, 5, 6.
INSTANTIATE_TEST_SUITE_P(Cases, MonsterActionTest,
                         testing::Values(ActionCase{"4-5-6-99", {4, 5, 6}}, ActionCase{"4-5-6-", {4, 5, 6}},
                                         ActionCase{"4-5-6-x", {4, 5, 6}}, ActionCase{" 4 - 5 -+6", {4, 5, 6}}));

class BadMonsterActionTest : public testing::TestWithParam<std::string> {};

TEST_P(BadMonsterActionTest, NamesTheActionsColumn) {
    try {
        MakeMonster("0-0-0", GetParam());
        FAIL() << "accepted \"" << GetParam() << '"';
    } catch (const FieldError& error) {
        // The fourth action text is the tenth constructor argument, which is 9 when counted from
        // zero.
        EXPECT_EQ(error.column(), 9);
        EXPECT_NE(std::string(error.what()).find(GetParam()), std::string::npos) << error.what();
    }
}

// A negative number cannot be written: its '-' is read as a separator.
INSTANTIATE_TEST_SUITE_P(Cases, BadMonsterActionTest,
                         testing::Values("", "5", "5-0", "5-0-", "5--0", "a-0-0", "5-0-x", "-5-0-0", "5,0,0"));

}  // namespace
}  // namespace content

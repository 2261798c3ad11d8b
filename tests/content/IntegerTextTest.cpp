/*
 * Runs a table of strings through ParseInteger and compares each result with an optional int,
 * where nullopt means the text is refused. A last test covers ParseIntegerField, which reports a
 * refusal by throwing a FieldError that carries the quoted text and the column it was given.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/FieldError.h"
#include "content/IntegerText.h"

namespace content {
namespace {

struct IntegerCase {
    std::string text;
    // Empty when the text must be refused, which keeps a refusal distinct from the valid result 0.
    std::optional<int> expected;
};

// gtest finds this by the namespace of its argument, so it has to stay beside IntegerCase;
// otherwise failures print the case as raw bytes.
void PrintTo(const IntegerCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class ParseIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, ParsesDecimalWithSignAndSurroundingSpace) {
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// The limits come in pairs: 2147483647 is accepted and 2147483648 refused. The smallest int is
// written as a subtraction because the literal 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, ParseIntegerTest,
                         testing::Values(IntegerCase{"0", 0}, IntegerCase{"42", 42}, IntegerCase{"-7", -7},
                                         IntegerCase{"+7", 7}, IntegerCase{" 5", 5}, IntegerCase{"5 ", 5},
                                         IntegerCase{"\t-3\n", -3}, IntegerCase{"007", 7},
                                         IntegerCase{"2147483647", 2147483647},
                                         IntegerCase{"-2147483648", -2147483647 - 1},
                                         IntegerCase{"2147483648", std::nullopt}, IntegerCase{"", std::nullopt},
                                         IntegerCase{"   ", std::nullopt}, IntegerCase{"-", std::nullopt},
                                         IntegerCase{"+-1", std::nullopt}, IntegerCase{"--1", std::nullopt},
                                         IntegerCase{"- 1", std::nullopt}, IntegerCase{"1 0", std::nullopt},
                                         IntegerCase{"1.5", std::nullopt}, IntegerCase{"0x10", std::nullopt},
                                         IntegerCase{"x", std::nullopt}, IntegerCase{"１２", std::nullopt}));

TEST(ParseIntegerFieldTest, NamesTheTextAndColumn) {
    try {
        ParseIntegerField("x", 2);
        // Without this line a call that throws nothing would pass with no check run.
        FAIL() << "no error";
    } catch (const FieldError& error) {
        EXPECT_STREQ(error.what(), "\"x\" is not a number");
        EXPECT_EQ(error.column(), 2);
    }
}

}  // namespace
}  // namespace content

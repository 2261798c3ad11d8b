#include <gtest/gtest.h>

#include <string>

#include "content/CardRankChecker.h"
#include "content/ElementColor.h"
#include "content/NumberChange.h"

namespace content {
namespace {

class CardRankStarTest : public testing::TestWithParam<std::pair<int, std::string>> {};

TEST_P(CardRankStarTest, ReturnsAndKeepsTheStars) {
    CardRankChecker checker;
    EXPECT_EQ(checker.CardRankStar(GetParam().first), GetParam().second);
    EXPECT_EQ(checker.star, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardRankStarTest,
                         testing::Values(std::pair{1, "★"}, std::pair{2, "★★"}, std::pair{3, "★★★"},
                                         std::pair{4, "★★★★"}, std::pair{5, "★★★★★"}, std::pair{0, "なし"},
                                         std::pair{6, "なし"}, std::pair{-1, "なし"}));

TEST(CardRankCheckerTest, StarStartsEmptyAndFollowsTheLastCall) {
    CardRankChecker checker;
    EXPECT_EQ(checker.star, "");
    checker.CardRankStar(5);
    checker.CardRankStar(2);
    EXPECT_EQ(checker.star, "★★");
}

class SetElementColorTest : public testing::TestWithParam<std::pair<int, platform::Color>> {};

TEST_P(SetElementColorTest, GivesTheElementsColour) {
    EXPECT_EQ(ElementColor().SetElementColor(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetElementColorTest,
                         testing::Values(std::pair{0, platform::Color{0.5f, 0.5f, 0.5f, 1}},
                                         std::pair{1, platform::Color{0.7f, 0.3f, 0.3f, 1}},
                                         std::pair{2, platform::Color{0.5f, 0.5f, 0.7f, 1}},
                                         std::pair{3, platform::Color{0.6f, 0.8f, 0.6f, 1}},
                                         std::pair{4, platform::Color{0.7f, 0.7f, 0.5f, 1}},
                                         std::pair{5, platform::Color{0.8f, 0.8f, 0.5f, 1}},
                                         std::pair{-1, platform::Color{0.8f, 0.8f, 0.5f, 1}}));

class NumberChangeTest : public testing::TestWithParam<std::pair<int, std::string>> {};

TEST_P(NumberChangeTest, ShowsCourtFacesForElevenToFourteen) {
    EXPECT_EQ(NumberChange().Change(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberChangeTest,
                         testing::Values(std::pair{10, "10"}, std::pair{11, "J"}, std::pair{12, "Q"},
                                         std::pair{13, "K"}, std::pair{14, "A"}, std::pair{15, "15"},
                                         std::pair{0, "0"}, std::pair{-11, "-11"}));

}  // namespace
}  // namespace content

#include <gtest/gtest.h>

#include <string>

#include "platform/JsonText.h"

namespace {

struct Refused {
    const char* what;
    std::string text;
};

// Every way outside text can fail to be a JSON value ends in the one error the callers catch.
TEST(JsonText, RefusesWhatIsNotJsonWithOneError) {
    const Refused cases[] = {
        {"truncated", "{\"keys\":["},
        {"invalid UTF-8", "[\"\xff\xfe\"]"},
        {"a number beyond a double", "[777777777777e7777]"},
        {"nested past the limit", std::string(platform::kMaxJsonDepth + 1, '[') +
                                      std::string(platform::kMaxJsonDepth + 1, ']')},
    };
    for (const auto& c : cases) EXPECT_THROW(platform::ParseJsonText(c.text), platform::JsonTextError) << c.what;
}

TEST(JsonText, ReadsNestingUpToTheLimit) {
    const std::string text =
        std::string(platform::kMaxJsonDepth, '[') + std::string(platform::kMaxJsonDepth, ']');
    EXPECT_TRUE(platform::ParseJsonText(text).is_array());
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "app/AppOptions.h"

namespace app {
namespace {

bool Parse(std::vector<const char*> args, AppOptions& options, std::string& error) {
    args.insert(args.begin(), "rerad");
    return ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), options, error);
}

TEST(AppOptionsTest, AnEmptyValueIsRefusedNotTakenAsTheDefault) {
    for (const char* flag : {"--data-dir", "--resources", "--script", "--seed"}) {
        AppOptions options;
        std::string error;
        EXPECT_FALSE(Parse({flag, ""}, options, error)) << flag;
        EXPECT_EQ(error, std::string(flag) + " needs a value");
    }
    AppOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"--data-dir", "/tmp/x", "--seed", "7"}, options, error)) << error;
    EXPECT_EQ(options.dataDir, "/tmp/x");
    EXPECT_EQ(options.seed, 7u);
}

}  // namespace
}  // namespace app

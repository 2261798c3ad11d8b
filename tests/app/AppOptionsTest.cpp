/*
 * Checks how ParseOptions turns a command line into AppOptions, or refuses it with an error text.
 * Both tests go through Parse, which builds the argument array, and then look at the fields that
 * were set or at the message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/AppOptions.h"

namespace app {
namespace {

bool Parse(std::vector<const char*> args, AppOptions& options, std::string& error) {
    // Element 0 of an argv array is the program name, so one goes in front: {"--seed", "7"} is
    // parsed as three entries. The vector is taken by value, which leaves the caller's list as it
    // was.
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

TEST(AppOptionsTest, SaveSlotsAreOneToFiveAndTheRunModesGoOneAtATime) {
    AppOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"--export-save", "5", "out.txt"}, options, error)) << error;
    EXPECT_EQ(options.exportSlot, 5);
    EXPECT_EQ(options.saveCodeFile, "out.txt");
    // Starting from fresh options keeps the export slot and file name of the parse above from
    // satisfying the checks below.
    options = {};
    ASSERT_TRUE(Parse({"--import-save", "in.txt", "1"}, options, error)) << error;
    EXPECT_EQ(options.importSlot, 1);
    EXPECT_EQ(options.saveCodeFile, "in.txt");

    const struct {
        std::vector<const char*> args;
        const char* error;
    } refused[] = {
        {{"--export-save", "0", "out.txt"}, "a save slot is 1 to 5, not 0"},
        {{"--export-save", "6", "out.txt"}, "a save slot is 1 to 5, not 6"},
        {{"--import-save", "in.txt", "12"}, "a save slot is 1 to 5, not 12"},
        {{"--import-save", "in.txt"}, "--import-save needs FILE SLOT"},
        {{"--script", "a.script", "--replay", "a.replay"}, "one at a time"},
        {{"--headless"}, "--headless needs --script FILE or --replay FILE"},
    };
    for (const auto& each : refused) {
        options = {};
        EXPECT_FALSE(Parse(each.args, options, error)) << each.error;
        // The expected text is only a part of the message, so wording around it may change without
        // breaking the test.
        EXPECT_NE(error.find(each.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace app

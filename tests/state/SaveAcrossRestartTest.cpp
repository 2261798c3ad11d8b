/*
 * The program is started as a separate process through the shell, so nothing but the data
 * directory can carry state from the first run to the second. The first script saves into slot 3,
 * the test then checks the layout of the file on disk, and the second script continues from it and
 * prints its state for parsing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

#include "platform/FileStore.h"
#include "support/TestEngine.h"

namespace state {
namespace {

// Quotes keep a path with spaces together as one shell argument.
std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

int Play(const std::string& script, const std::filesystem::path& data, const std::filesystem::path& out) {
    const std::string command = std::string(Quoted(RERAD_BINARY)) + " --headless --developer --seed 1 --script " +
                                Quoted(std::string(RERAD_TEST_DATA "/state/") + script) + " --data-dir " +
                                Quoted(data) + " >" + Quoted(out) + " 2>&1";
    // std::system returns a wait status, not the exit code. A process ended by a signal has no
    // exit code and yields -1, which can't be mistaken for success.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The real program, run twice on one data directory: what the first run saves, the second
// run's title offers and continues from.
TEST(SaveAcrossRestartTest, ASlotSavedInOneRunContinuesInTheNext) {
    testing_support::TempDir dir;
    const auto data = dir.path() / "data";
    const auto out = dir.path() / "out.txt";
    ASSERT_EQ(Play("save_slot3.script", data, out), 0) << platform::ReadWholeFile(out).value_or("");

    auto text = platform::ReadWholeFile(data / "ZiDorWorks.rerad.savedata.json");
    ASSERT_TRUE(text);
    ASSERT_TRUE(text->starts_with("\xEF\xBB\xBF"));
    auto file = nlohmann::ordered_json::parse(text->substr(3));
    EXPECT_EQ(file.begin().key(), "keys");
    EXPECT_EQ(file["keys"], (nlohmann::ordered_json{"playData3", "deckList3", "repositoryList3"}));
    EXPECT_EQ(text->find('\n'), std::string::npos) << "compact";
    // Each entry of values is itself JSON text inside a string, so it needs a second parse. Lists
    // are wrapped in an object under "target".
    auto slot = nlohmann::ordered_json::parse(file["values"][0].get<std::string>());
    EXPECT_EQ(slot["level"], 5);
    EXPECT_EQ(nlohmann::ordered_json::parse(file["values"][1].get<std::string>())["target"].size(), 3u);

    ASSERT_EQ(Play("continue_slot3.script", data, out), 0) << platform::ReadWholeFile(out).value_or("");
    auto state = platform::ReadWholeFile(out).value_or("");
    // Other output may come before the state, so parsing starts at the first brace.
    auto run = nlohmann::ordered_json::parse(state.substr(state.find('{')))["PlayerData"];
    EXPECT_EQ(run["level"], 5);
    EXPECT_EQ(run["eventKey"], "");
    EXPECT_EQ(run["battleDeck"].size(), 3u);
}

}  // namespace
}  // namespace state

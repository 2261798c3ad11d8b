/*
 * Runs the built game as a separate process through the shell and judges it by its exit code, its
 * stderr and the screenshot it leaves. Each test has its own temporary directory, which is also
 * the working directory of the command, so output files of different tests cannot mix. The prefix
 * passed to ExpectTitleScreenshot decides whether the game gets a virtual display or none.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include "platform/sdl/SdlTestSupport.h"
#include "support/TestEngine.h"

using namespace sdl_testing;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// std::system returns a wait status, not the exit code itself. A process ended by a signal gives
// -1, which matches none of the expected codes.
int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// Single quotes keep spaces and dollar signs in a path from the shell; the path itself must hold
// no single quote.
std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

}  // namespace

// Plays the title script with the game in `dir` (prefix: how to start it), then checks the
// screenshot it took.
void ExpectTitleScreenshot(const testing_support::TempDir& dir, const std::string& prefix) {
    const std::string command = "cd " + Quoted(dir.path()) + " && " + prefix + " " + Quoted(RERAD_BINARY) + " --script " +
                                Quoted(RERAD_TEST_DATA "/sdl/window_title.script") + " --data-dir " +
                                Quoted(dir.path() / "data") + " --resources " + Quoted(RERAD_SOURCE_DIR "/resources") +
                                " >out.txt 2>err.txt";
    // On failure the game's own stderr becomes the test's message. The assertion also ends the
    // function before it looks for a screenshot.
    ASSERT_EQ(ExitCode(std::system(command.c_str())), 0) << ReadFile(dir.path() / "err.txt");

    SDL_Surface* shot = IMG_Load((dir.path() / "title.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
    EXPECT_GT(InkIn(shot, {0, 200}, {600, 120}), 500) << "the game's name on the title screen";
    EXPECT_GT(InkIn(shot, {0, -300}, {700, 600}), 500) << "the title menu below it";
    SDL_FreeSurface(shot);
}

TEST(WindowRun, TheRealWindowPlaysAScriptAndTakesAScreenshot) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb xauth), so the real window cannot be tried";
    testing_support::TempDir dir;
    // With -a, xvfb-run picks a free display number, so parallel runs do not collide.
    ExpectTitleScreenshot(dir, "SDL_AUDIODRIVER=dummy xvfb-run -a");
}

TEST(WindowRun, OffscreenScriptsNeedNoDisplay) {
    testing_support::TempDir dir;
    ExpectTitleScreenshot(dir, "env -u DISPLAY -u WAYLAND_DISPLAY RERAD_OFFSCREEN=1 SDL_AUDIODRIVER=dummy");
}

TEST(WindowRun, WithoutAJapaneseFontTheGameSaysSoAndExitsWithCode2) {
    testing_support::TempDir dir;
    // This configuration lists no font directory, so fontconfig finds no fonts whatever the
    // machine has installed. The temporary stream closes at the end of the statement, so the file
    // is complete before the game starts.
    std::ofstream(dir.path() / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << (dir.path() / "cache").string()
                                             << "</cachedir></fontconfig>\n";
    // RERAD_FONT is removed so that a setting in the tester's environment cannot reach the game.
    const std::string command = "cd " + Quoted(dir.path()) + " && env -u RERAD_FONT FONTCONFIG_FILE=" +
                                Quoted(dir.path() / "fonts.conf") + " " + Quoted(RERAD_BINARY) + " --data-dir " +
                                Quoted(dir.path() / "data") + " --resources " + Quoted(RERAD_SOURCE_DIR "/resources") +
                                " >out.txt 2>err.txt";
    EXPECT_EQ(ExitCode(std::system(command.c_str())), 2);
    const std::string said = ReadFile(dir.path() / "err.txt");
    EXPECT_NE(said.find("no Japanese font is installed"), std::string::npos) << said;
    // The first line break must be the last character. Empty output would pass this too, since
    // both sides wrap to npos, but the check above rules it out.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one message: " << said;
}

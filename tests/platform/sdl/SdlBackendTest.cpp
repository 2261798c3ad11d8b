/*
 * Checks what the SDL backend refuses to do and how it says so: on stderr for an address, through
 * the error string for a screenshot.
 */
#include <fstream>

#include "platform/sdl/SdlTestSupport.h"

using namespace sdl_testing;

TEST(SdlBackend, OnlyWebAndMailAddressesAreOpened) {
    OffscreenEngine game;
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "ssh://example.com"}) {
        testing::internal::CaptureStderr();
        game.engine->OpenURL(address);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("not opening"), std::string::npos) << address << ": " << said;
    }
}

TEST(SdlBackend, NothingDrawnYetMeansNoScreenshot) {
    OffscreenEngine game;
    std::string error;
    EXPECT_FALSE(game.backend->Screenshot(game.data.path() / "early.png", error));
    EXPECT_EQ(error, "nothing has been drawn yet");
    EXPECT_FALSE(std::filesystem::exists(game.data.path() / "early.png"));
}

TEST(SdlBackend, AnUnwritableScreenshotNamesTheFile) {
    OffscreenEngine game;
    // With a frame drawn, the failure below can only come from writing the file.
    game.Frame();
    std::string error;
    // A plain file in the folder's place makes the path impossible even for root, whom missing
    // write permission would not stop.
    const auto file = game.data.path() / "no-such-dir-file";
    std::ofstream(file) << "a file where a folder should be";
    EXPECT_FALSE(game.backend->Screenshot(file / "shot.png", error));
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

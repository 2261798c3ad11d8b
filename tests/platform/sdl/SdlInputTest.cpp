/*
 * Feeds hand-made SDL events to the backend and counts the taps that reach a button. Each event is
 * followed by one frame, so the game has handled a press before its release comes. The output is
 * half the canvas size, so a missing or doubled scale would make the clicks miss the button.
 */
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/sdl/SdlTestSupport.h"

using namespace platform;
using namespace sdl_testing;

namespace {

// A half-size output (360 x 640) with one button; SDL events are fed in as the window
// would deliver them, in output points.
class SdlInput : public ::testing::Test {
protected:
    void SetUp() override {
        Node& button = game.Screen().AddChild("button");
        button.position = {100, -200};
        button.size = {200, 100};
        button.AddComponent<Image>();
        // The button's callback raises the counter that the tests read, so one full press and
        // release on it adds 1.
        button.AddComponent<Button>([this] { ++taps; });
        game.Frame();
    }

    void Mouse(Uint32 type, float x, float y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = static_cast<Sint32>(x);
        e.button.y = static_cast<Sint32>(y);
        game.backend->HandleEvent(e, *game.engine);
        game.Frame();
    }
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        // SDL reports touch positions as fractions of the window from 0 to 1, unlike mouse
        // positions, so output points are divided by the output size: x 230 is sent as 230 / 360.
        e.tfinger.x = x / 360;
        e.tfinger.y = y / 640;
        game.backend->HandleEvent(e, *game.engine);
        game.Frame();
    }

    OffscreenEngine game{360, 640};
    int taps = 0;
    // The button's centre, canvas (100, -200), in output points at half scale.
    static constexpr float kX = 230, kY = 420;
};

}  // namespace

TEST_F(SdlInput, AMouseClickOnTheButtonTapsIt) {
    Mouse(SDL_MOUSEBUTTONDOWN, kX, kY);
    Mouse(SDL_MOUSEBUTTONUP, kX, kY);
    EXPECT_EQ(taps, 1);
    Mouse(SDL_MOUSEBUTTONDOWN, 20, 20);
    Mouse(SDL_MOUSEBUTTONUP, 20, 20);
    EXPECT_EQ(taps, 1) << "a click elsewhere";
}

TEST_F(SdlInput, OtherButtonsAndTouchMadeMiceAreIgnored) {
    Mouse(SDL_MOUSEBUTTONDOWN, kX, kY, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONUP, kX, kY, SDL_BUTTON_RIGHT);
    // SDL marks the mouse events it makes from touches with this id. Taking them as well would
    // handle one finger twice.
    Mouse(SDL_MOUSEBUTTONDOWN, kX, kY, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONUP, kX, kY, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    EXPECT_EQ(taps, 0);
}

TEST_F(SdlInput, AFingerTapsAndASecondFingerDoesNothing) {
    // Finger 1 holds the button down throughout, so finger 2 is dropped on both its press and its
    // release.
    Finger(SDL_FINGERDOWN, 1, kX, kY);
    Finger(SDL_FINGERDOWN, 2, kX, kY);
    Finger(SDL_FINGERUP, 2, kX, kY);
    EXPECT_EQ(taps, 0) << "the second finger's release is no tap";
    Finger(SDL_FINGERUP, 1, kX, kY);
    EXPECT_EQ(taps, 1);
}

TEST_F(SdlInput, ClosingTheWindowAsksTheGameToQuit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_TRUE(game.backend->HandleEvent(e, *game.engine));
    EXPECT_TRUE(game.engine->QuitRequested());
}

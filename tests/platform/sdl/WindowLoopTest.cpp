/*
 * Checks when the engine counts as settled and how the window loop uses that: it keeps drawing
 * frames while something is going on and sleeps while nothing is. The first test asks the engine
 * directly; the others run a real WindowLoop on an offscreen backend. Run() returns only once the
 * game quits, so each of these tests arranges its quit beforehand.
 */
#include "platform/Animator.h"
#include "platform/sdl/SdlTestSupport.h"
#include "platform/sdl/WindowLoop.h"

using namespace platform;
using namespace sdl_testing;

namespace {

class QuitAfterAWait : public Component {
public:
    void Start() override { StartSequence(Run()); }
    Sequence Run() {
        co_await Wait(0.05f);
        engine().Quit();
    }
};

// SDL calls this on its timer thread, so it only pushes an event, which SDL allows from any
// thread. Returning 0 keeps the timer from firing again.
Uint32 PushQuit(Uint32, void*) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

}  // namespace

TEST(EngineSettled, NothingMovesOnlyWhenNothingWaitsOrPlaysOrIsHeld) {
    testing_support::TestEngine test;
    Engine& engine = *test.engine;
    engine.RegisterScreen("Empty", [](Node&) {});
    engine.LoadScreen("Empty");
    EXPECT_FALSE(engine.IsSettled()) << "a screen change is pending";
    test.Frames(1);
    EXPECT_TRUE(engine.IsSettled());

    Node& waiting = engine.ScreenRoot().AddChild("waiting");
    waiting.AddComponent<QuitAfterAWait>();
    // This frame starts the component, and with it the sequence that waits.
    test.Frames(1);
    EXPECT_FALSE(engine.IsSettled()) << "a sequence waits";
    waiting.SetActive(false);
    EXPECT_TRUE(engine.IsSettled()) << "hiding the node ended it";

    Node& animated = engine.ScreenRoot().AddChild("animated");
    auto& animator = animated.AddComponent<Animator>();
    animator.AddClip({"Blink", 1.0f, true, {{AnimationTrack::Property::Alpha, {{0, 1}, {1, 0}}}}, {}});
    // No frame runs between this and the next check: the engine has to answer from its present
    // state.
    animator.Play("Blink");
    EXPECT_FALSE(engine.IsSettled()) << "a clip plays";
    animated.SetActive(false);
    EXPECT_TRUE(engine.IsSettled()) << "a hidden animator does not move";

    engine.input().PointerDown({0, 0});
    EXPECT_FALSE(engine.IsSettled()) << "a finger is down: a long press may come";
    engine.input().PointerUp({0, 0});
    EXPECT_TRUE(engine.IsSettled());
}

TEST(WindowLoop, RunsFramesWhileASequenceWaitsAndEndsWhenTheGameQuits) {
    OffscreenEngine game;
    game.Screen().AddChild("quitter").AddComponent<QuitAfterAWait>();
    sdl::WindowLoop loop(*game.engine, *game.backend);
    loop.Run();
    EXPECT_TRUE(game.engine->QuitRequested());
    EXPECT_GE(game.engine->Time(), 0.05) << "game time reached the wait";
}

TEST(WindowLoop, ASettledScreenSleepsUntilTheNextEvent) {
    OffscreenEngine game;
    // SDL timers need their own subsystem, started here so that the test does not depend on the
    // backend for it.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
    const SDL_TimerID timer = SDL_AddTimer(300, PushQuit, nullptr);
    ASSERT_NE(timer, 0) << SDL_GetError();
    sdl::WindowLoop loop(*game.engine, *game.backend);
    loop.Run();
    // The quit event must both wake the sleeping loop and end it.
    EXPECT_TRUE(game.engine->QuitRequested());
    // Without the sleep, 300 ms would have been about 18 frames at 60 a second.
    EXPECT_LE(loop.FramesRun(), 3u) << "frames drawn while nothing moved";
}

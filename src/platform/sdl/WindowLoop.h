#pragma once

#include <string>

#include <SDL.h>

namespace platform {
class Engine;
}

namespace platform::sdl {

class SdlBackend;

// Runs the game in its window until it quits. While something moves (a sequence, an
// animation, a finger down) frames follow at the display rate; once everything has settled
// and the last state is on screen, the loop sleeps until the next event.
class WindowLoop {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    // A frame after a long stall (a dragged window, a debugger) counts as this long at most,
    // so timed sequences do not leap ahead.
    static constexpr double kLongestFrame = 0.1;

    WindowLoop(Engine& engine, SdlBackend& backend) : engine(engine), backend(backend) {}

    void Run();
    uint64_t FramesRun() const { return frames; }

private:
    // Takes events until the deadline (in performance-counter ticks); true if any matters.
    bool TakeEventsUntil(uint64_t deadline);
    bool WaitForEvent();
    bool Handle(const SDL_Event& event);
    void ReportSettled();

    // The measured frame time in whole quanta (1/240 s), the remainder carried to the next
    // frame: game time keeps to the wall clock, and a replay holds long runs of equal frames.
    float QuantizedFrame(double seconds);

    Engine& engine;
    SdlBackend& backend;
    double carried = 0;
    uint64_t frames = 0;
    std::string settledScreen;
};

}  // namespace platform::sdl

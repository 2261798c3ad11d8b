/*
 * Paces frames while the engine is busy and blocks on events once it is quiet. Run alternates
 * between taking input, up to a deadline in TakeEventsUntil or asleep in WaitForEvent, and one
 * engine frame whose length QuantizedFrame rounds. The count of consecutive settled frames decides
 * which wait comes next.
 */
#include "platform/sdl/WindowLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/sdl/SdlBackend.h"

namespace platform::sdl {

namespace {
// Frames drawn after the engine settles: the first shows the settled state, the second
// anything that state's own Start or Update changed.
constexpr int kFramesAfterSettling = 2;
}  // namespace

bool WindowLoop::Handle(const SDL_Event& event) { return backend.HandleEvent(event, engine); }

bool WindowLoop::TakeEventsUntil(uint64_t deadline) {
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    bool changed = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) changed |= Handle(event);
    for (uint64_t now = SDL_GetPerformanceCounter(); now < deadline && !engine.QuitRequested();
         now = SDL_GetPerformanceCounter()) {
        // The floor of 1 ms keeps the last fraction of a millisecond from turning into a busy
        // loop; the wait may overrun the deadline slightly.
        const int waitMs = std::max(1, static_cast<int>(static_cast<double>(deadline - now) / ticksPerMs));
        if (SDL_WaitEventTimeout(&event, waitMs)) changed |= Handle(event);
    }
    return changed;
}

bool WindowLoop::WaitForEvent() {
    SDL_Event event;
    bool changed = false;
    // Events that change nothing leave the loop asleep.
    while (!changed && !engine.QuitRequested()) {
        // An SDL failure returns false here, which ends Run.
        if (!SDL_WaitEvent(&event)) return false;
        changed = Handle(event);
    }
    while (SDL_PollEvent(&event)) changed |= Handle(event);
    return changed;
}

// For idle measurements: the first time the loop sleeps on each screen.
void WindowLoop::ReportSettled() {
    static const bool report = std::getenv("RERAD_REPORT_FIRST_FRAME") != nullptr;
    if (!report || engine.CurrentScreen() == settledScreen) return;
    settledScreen = engine.CurrentScreen();
    std::printf("settled on %s\n", settledScreen.c_str());
    std::fflush(stdout);
}

float WindowLoop::QuantizedFrame(double seconds) {
    constexpr double kQuantum = 1.0 / 240;
    const double wanted = seconds + carried;
    // A frame of 0.018 s is 4.32 quanta, so 4 are given and the rest carried; the next such frame
    // reaches 4.64 and gets 5. At least one quantum is always given, so the carry can go negative.
    const double quanta = std::max(1.0, std::round(wanted / kQuantum));
    carried = std::clamp(wanted - quanta * kQuantum, -kLongestFrame, kLongestFrame);
    return static_cast<float>(quanta * kQuantum);
}

void WindowLoop::Run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto frameTicks = static_cast<uint64_t>(kFrameSeconds * frequency);
    uint64_t last = SDL_GetPerformanceCounter();
    int quietFrames = 0;
    while (!engine.QuitRequested()) {
        bool woke = false;
        if (quietFrames >= kFramesAfterSettling) {
            backend.Settled();
            ReportSettled();
            if (!WaitForEvent()) break;
            woke = true;
            quietFrames = 0;
        } else {
            // The deadline counts from the start of the last frame, so that frame's own work uses
            // up part of the wait.
            TakeEventsUntil(last + frameTicks);
        }
        if (engine.QuitRequested()) break;
        const uint64_t now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / frequency;
        // Nothing was waiting on the clock while the loop slept, so the sleep is not game time.
        dt = woke ? std::min(dt, kFrameSeconds) : std::min(dt, kLongestFrame);
        last = now;
        engine.Frame(QuantizedFrame(dt));
        ++frames;
        // One unsettled frame restarts the count.
        quietFrames = engine.IsSettled() ? quietFrames + 1 : 0;
    }
}

}  // namespace platform::sdl

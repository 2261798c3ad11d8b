#pragma once

#include <string>

namespace platform {
class Engine;
}

namespace platform::sdl {

class SdlBackend;

// Stops the game for good: the page shows the message in place of the canvas.
void ShowPageError(const std::string& message);

// Runs the game in a browser page. The browser owns the loop and calls back once per
// display frame; a callback takes the queued events and, unless everything has settled and
// nothing new came in, plays one frame. When the page keeps an array in Module.frameTimes,
// each frame's cost in milliseconds is added to it (for measurements). Start returns at once and the game goes on
// between the page's other work.
class WebLoop {
public:
    static constexpr double kLongestFrame = 0.1;  // a hidden tab's pause is not game time

    WebLoop(Engine& engine, SdlBackend& backend) : engine(engine), backend(backend) {}
    WebLoop(const WebLoop&) = delete;
    WebLoop& operator=(const WebLoop&) = delete;

    // The loop must outlive the page's callbacks, so it is kept for the page's lifetime.
    void Start();
    // The next display frame is drawn even if nothing moves (after a script played).
    void Redraw() { quietFrames = 0; }

private:
    static void Tick(void* loop);
    void Tick();

    Engine& engine;
    SdlBackend& backend;
    double lastMs = 0;
    int quietFrames = 0;
};

}  // namespace platform::sdl

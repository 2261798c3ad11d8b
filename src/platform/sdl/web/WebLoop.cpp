#include "platform/sdl/web/WebLoop.h"

#include <algorithm>
#include <iostream>

#include <SDL.h>
#include <emscripten.h>

#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/sdl/SdlBackend.h"

namespace platform::sdl {

namespace {
// As on the desktop: after the engine settles, two more frames show the settled state and
// whatever its own Start or Update changed; then frames wait for an event.
constexpr int kFramesAfterSettling = 2;
}  // namespace

void ShowPageError(const std::string& message) {
    std::cerr << "rerad: " << message << "\n";
    emscripten_cancel_main_loop();
    EM_ASM({ if (Module.showError) Module.showError(UTF8ToString($0)); }, message.c_str());
}

void WebLoop::Start() {
    lastMs = emscripten_get_now();
    // 0: at the display's rate; false: Start returns, the page keeps running the loop.
    emscripten_set_main_loop_arg(&WebLoop::Tick, this, 0, false);
}

void WebLoop::Tick(void* loop) { static_cast<WebLoop*>(loop)->Tick(); }

void WebLoop::Tick() {
    bool changed = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) changed |= backend.HandleEvent(event, engine);
    const double now = emscripten_get_now();
    if (quietFrames >= kFramesAfterSettling && !changed) {
        lastMs = now;  // nothing waited on the clock meanwhile
        return;
    }
    const double dt = std::min((now - lastMs) / 1000.0, kLongestFrame);
    lastMs = now;
    try {
        engine.Frame(static_cast<float>(dt));
        EM_ASM({ if (Module.frameTimes) Module.frameTimes.push($0); }, emscripten_get_now() - now);
    } catch (const ContentError& e) {
        ShowPageError(std::string("the game's content is broken: ") + e.what());
        return;
    }
    quietFrames = engine.IsSettled() ? quietFrames + 1 : 0;
    if (engine.QuitRequested()) emscripten_cancel_main_loop();
}

}  // namespace platform::sdl

// The game in a browser page. The page (scripts/web/) has already mounted the browser's
// storage at /data and loaded the resources and the font into the in-memory file system;
// main builds the game and hands the loop to the browser.

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "platform/ContentError.h"
#include "platform/ScriptRunner.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/web/WebLoop.h"

namespace {

constexpr const char* kResourcesDir = "/resources";
constexpr const char* kDataDir = "/data";
constexpr const char* kFontFile = "/fonts/NotoSansCJKjp-Regular-Subset.otf";

// What the page keeps alive after main returns.
struct WebGame {
    platform::sdl::SdlBackend* window = nullptr;  // owned by the engine
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::sdl::WebLoop> loop;
};
WebGame game;

int Fail(const std::string& message) {
    platform::sdl::ShowPageError(message);
    return 2;
}

}  // namespace

// Plays a script of steps against the running game, as --script does on the desktop, and
// answers {"ok": bool, "output": text, "error": text}; errors name the script by `name`.
// The page frees the answer.
extern "C" EMSCRIPTEN_KEEPALIVE char* rerad_run_script(const char* text, const char* name) {
    nlohmann::json answer;
    if (!game.engine) {
        answer = {{"ok", false}, {"output", ""}, {"error", "the game is not running"}};
    } else {
        std::ostringstream out;
        std::string error;
        platform::ScriptRunner runner(*game.engine, out);
        game.window->SkipRendering(true);
        bool ok = false;
        try {
            ok = runner.Run(text, name, error);
        } catch (const platform::ContentError& e) {
            error = std::string("the game's content is broken: ") + e.what();
            platform::sdl::ShowPageError(error);
        }
        game.window->SkipRendering(false);
        game.loop->Redraw();
        answer = {{"ok", ok}, {"output", out.str()}, {"error", error}};
    }
    return strdup(answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

int main(int argc, char** argv) {
    app::AppOptions options;
    std::string error;
    if (!app::ParseOptions(argc, argv, options, error)) return Fail(error);
    options.resourcesDir = kResourcesDir;
    options.dataDir = kDataDir;

    platform::sdl::SdlBackendOptions backendOptions;
    backendOptions.font = {kFontFile, 0, "Noto Sans CJK JP (subset)"};
    backendOptions.audioOnFirstTouch = true;
    try {
        auto backend = std::make_unique<platform::sdl::SdlBackend>(backendOptions);
        game.window = backend.get();
        game.engine = std::make_unique<platform::Engine>(app::MakeEngineConfig(options), std::move(backend));
        app::RegisterGame(*game.engine);
        game.loop = std::make_unique<platform::sdl::WebLoop>(*game.engine, *game.window);
        game.loop->Start();
    } catch (const platform::ContentError& e) {
        game = {};
        return Fail(std::string("the game's content is broken: ") + e.what());
    } catch (const std::runtime_error& e) {
        game = {};
        return Fail(e.what());
    }
    return 0;
}

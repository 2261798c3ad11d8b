// The game in a browser page. The page (scripts/web/) has already mounted the browser's
// storage at /data and loaded the resources and the font into the in-memory file system;
// main builds the game and hands the loop to the browser.

#include <emscripten.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/ReplayRun.h"
#include "platform/ContentError.h"
#include "platform/FileStore.h"
#include "platform/ScriptRunner.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/web/WebLoop.h"
#include "state/GameData.h"
#include "title/TitleManager.h"

namespace {

constexpr const char* kResourcesDir = "/resources";
constexpr const char* kDataDir = "/data";
constexpr const char* kFontFile = "/fonts/NotoSansCJKjp-Regular-Subset.otf";

// What the page keeps alive after main returns.
struct WebGame {
    platform::sdl::SdlBackend* window = nullptr;  // owned by the engine
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::sdl::WebLoop> loop;
    std::unique_ptr<app::RunRecording> recording;  // the page's 「不具合を報告」 downloads it
    std::optional<app::RunRecording::Attachment> attached;

    // What a failed start leaves: nothing, the recording let go of the engine first.
    void Reset() {
        attached.reset();
        loop.reset();
        engine.reset();
        recording.reset();
        window = nullptr;
    }
};
WebGame game;

int Fail(const std::string& message) {
    platform::sdl::ShowPageError(message);
    return 2;
}

// Plays script steps against the running game, as --script does on the desktop, and answers
// {"ok": bool, "output": text, "error": text} as JSON; errors name the script by `name`.
// Nothing is drawn meanwhile: the browser shows none of the frames one call plays.
std::string PlayScript(const std::string& text, const std::string& name) {
    if (!game.engine) return R"({"ok":false,"output":"","error":"the game is not running"})";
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
    const nlohmann::json answer = {{"ok", ok}, {"output", out.str()}, {"error", error}};
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A script handed to the page before it loaded (pre.js writes it to the file system) plays
// from the very start, as --script does on the desktop; Module.startScriptResult gets the answer.
void PlayStartScript(const std::filesystem::path& file) {
    const auto text = platform::ReadWholeFile(file);
    game.engine->Frame(1.0f / 60);  // builds the first screen
    const std::string answer = text ? PlayScript(*text, file.filename().string())
                                    : R"({"ok":false,"output":"","error":"cannot read the start script"})";
    EM_ASM({ Module.startScriptResult = JSON.parse(UTF8ToString($0)); }, answer.c_str());
}

}  // namespace

// The page's storage lost or refused what the game wrote (the site data were cleared, a
// quota, a closed database) and the files under /data are now what the storage holds: the
// slots are read again and the player is told, on the open load list or the next one.
extern "C" EMSCRIPTEN_KEEPALIVE void rerad_saved_games_changed(int cleared) {
    if (!game.engine) return;
    if (auto* data = state::GameData::instanceGD)
        data->ReloadSavedGames(cleared ? state::GameData::kSavesGoneText : state::GameData::kSaveFailedText);
    if (auto* title = game.engine->ScreenRoot().GetComponentInChildren<title::TitleManager>()) title->SavedGamesChanged();
    game.loop->Redraw();
}

// Resource files the page fetched after the start are in place (the music): a piece that
// waited for its file starts.
extern "C" EMSCRIPTEN_KEEPALIVE void rerad_files_arrived() {
    if (game.window) game.window->FilesArrived();
}

// Module.runScript(text, name) in the page; the page frees the answer.
extern "C" EMSCRIPTEN_KEEPALIVE char* rerad_run_script(const char* text, const char* name) {
    return strdup(PlayScript(text, name).c_str());
}

// The clipboard the game's 「書き出す」 and 「読み込む」 use, for the page's save file download and
// upload (scripts/web/transfer.js); the page frees the answer.
extern "C" EMSCRIPTEN_KEEPALIVE void rerad_set_clipboard(const char* text) {
    if (game.window) game.window->SetClipboardText(text);
}
extern "C" EMSCRIPTEN_KEEPALIVE char* rerad_clipboard() {
    return strdup(game.window ? game.window->ClipboardText().value_or("").c_str() : "");
}
// The replay of the run so far.
extern "C" EMSCRIPTEN_KEEPALIVE char* rerad_replay() {
    return strdup(game.recording ? game.recording->TextNow().c_str() : "");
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
        const auto config = app::MakeEngineConfig(options);
        game.recording = std::make_unique<app::RunRecording>(config);
        game.engine = std::make_unique<platform::Engine>(config, std::move(backend));
        game.attached.emplace(*game.recording, *game.engine);
        app::RegisterGame(*game.engine);
        game.loop = std::make_unique<platform::sdl::WebLoop>(*game.engine, *game.window);
        if (!options.script.empty()) PlayStartScript(options.script);
        game.loop->Start();
    } catch (const platform::ContentError& e) {
        game.Reset();
        return Fail(std::string("the game's content is broken: ") + e.what());
    } catch (const std::runtime_error& e) {
        game.Reset();
        return Fail(e.what());
    }
    return 0;
}

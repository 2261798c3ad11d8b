#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/Backend.h"
#include "platform/Node.h"
#include "platform/sdl/CanvasView.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/PointerFilter.h"

namespace platform {
class Engine;
}

namespace platform::sdl {

class CanvasPainter;
class FontCache;
class MixerEffectChannel;
class MixerMusicChannel;

struct SdlBackendOptions {
    FontFace font;
    // A software renderer drawing onto a surface instead of a window: no display needed,
    // the same pixels on every machine. Tests use it.
    bool offscreen = false;
    // The window's size in points, or the offscreen surface's in pixels; 0 picks the default
    // (a 405 x 720 window, a 720 x 1280 surface).
    int width = 0;
    int height = 0;
    bool audio = true;
    // Browsers let a page make sound only after the player has touched it: the sound device
    // then opens at the first touch instead of after the first frame.
    bool audioOnFirstTouch = false;
    // While a script plays the window, events are taken off the queue at each frame, so the
    // window stays responsive and the player's own input does not mix into the script.
    bool drainEventsOnRender = false;
    // The program ends with the backend: its shutdown closes the window and fonts but leaves
    // the sound device and SDL's own teardown to the end of the process. That teardown joins
    // the sound threads (ALSA's device watcher sleeps in 0.1 s steps), which made every exit
    // about 0.1 s longer.
    bool endsWithProcess = false;
    // SDL_AUDIODRIVER=dummy reaches no speaker: the device is closed again at once and the
    // game plays silently, as with no device, so its thread does not wake every buffer to
    // decode music nobody hears. Tests leave it open to exercise the mixer.
    bool silentOnDummyDriver = false;
};

// The desktop backend on SDL2: a resizable portrait window (or an offscreen surface), the
// node tree drawn with SDL's renderer, text with SDL_ttf, pictures with SDL_image, sound
// with SDL_mixer. Throws std::runtime_error when SDL or the font cannot be brought up.
class SdlBackend : public Backend {
public:
    static constexpr int kDefaultWindowWidth = 405;
    static constexpr int kDefaultWindowHeight = 720;

    explicit SdlBackend(SdlBackendOptions options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::string PlatformName() const override;
    void OpenURL(const std::string& url) override;
    AudioChannel& MusicChannel() override;
    AudioChannel& EffectChannel() override;
    void Render(Node& screenRoot, Node& persistentRoot) override;
    bool Screenshot(const std::filesystem::path& file, std::string& error) override;
    bool SetClipboardText(const std::string& text) override;
    std::optional<std::string> ClipboardText() override;

    // Applies one SDL event: pointer input goes to the engine in canvas units, closing the
    // window asks the game to quit. True when the event may change what is shown.
    bool HandleEvent(const SDL_Event& event, Engine& engine);

    // While skipped, Render only notes what it would draw (screenshots still paint it). A
    // page plays a script's frames inside one call, and the browser shows none of them.
    void SkipRendering(bool skip) { renderingSkipped = skip; }

    // The sound device is opened once the first frame is on screen, so the window shows
    // without waiting for it.
    bool HasAudioDevice() const { return audioOpen; }
    // The window loop is about to sleep. Sound that found no device is shut down now, while
    // nothing moves: its device-watching thread (ALSA) would otherwise wake ten times a second
    // for as long as the game runs, and shutting it down waits for that thread.
    void Settled();
    // Resource files arrived after the start (the web page fetches the music later): a piece
    // that waited for its file starts.
    void FilesArrived();
    SDL_Window* Window() const { return window; }
    // The offscreen surface (nullptr for a window).
    SDL_Surface* OutputSurface() const { return surface; }

    // The platform's persistent data directory for this publisher and product (created if
    // missing); empty when the platform has none.
    static std::filesystem::path PreferencePath(const std::string& publisher, const std::string& product);

private:
    void OpenWindow(int width, int height);
    void UseSoftwareRendererInsteadOfAnEmulatedGpu();
    void FirstFrameShown();
    void OpenOffscreen(int width, int height);
    void OpenAudio();
    void OpenAudioOnFirstTouch();
    void Shutdown();
    void DrainEvents(Engine& engine);
    bool Pointer(PointerFilter::Source source, int64_t id, PointerFilter::Action action, float windowX, float windowY,
                 Engine& engine);
    bool KeyTap(SDL_Keycode key, Engine& engine);
    // The size pointer coordinates refer to: the window's in points, or the offscreen surface's.
    std::pair<float, float> PointerExtent() const;

    SdlBackendOptions options;
    // An offscreen surface has no system clipboard: the text stays in the program.
    std::optional<std::string> offscreenClipboard;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FontCache> fonts;
    std::unique_ptr<CanvasPainter> painter;
    std::unique_ptr<MixerMusicChannel> music;
    std::unique_ptr<MixerEffectChannel> effect;
    bool audioOpen = false;
    bool audioWithoutDevice = false;  // the sound system is up but found no device
    bool awaitingTouchForAudio = false;
    bool renderingSkipped = false;
    bool firstFrameShown = false;
    PointerFilter pointers;
    NodeRef lastScreen;
    NodeRef lastPersistent;
};

}  // namespace platform::sdl

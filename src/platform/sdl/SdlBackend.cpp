/*
 * Brings up SDL with a window or an offscreen surface and ties it to the engine: HandleEvent turns
 * SDL events into canvas input, and Render paints the two node trees and presents them. Sound
 * comes later than the picture: the constructor only makes the channels, and OpenAudio runs after
 * the first presented frame or at the first accepted press. The music channel holds a reference to
 * audioOpen, so that flag must be right before the channel is told anything. Render also remembers
 * the two roots it was given, and Screenshot paints them again.
 */
#include "platform/sdl/SdlBackend.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/sdl/CanvasPainter.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/MixerEffectChannel.h"
#include "platform/sdl/MixerMusicChannel.h"

namespace platform::sdl {

namespace {

constexpr int kCanvasPixelsWide = static_cast<int>(kCanvasWidth);
constexpr int kCanvasPixelsHigh = static_cast<int>(kCanvasHeight);

[[noreturn]] void Fail(const std::string& what, const char* reason) { throw std::runtime_error(what + ": " + reason); }

// Only web and mail addresses leave the game; anything else in a data file (a local file,
// a custom scheme) could make the desktop open what the player never asked for.
bool IsWebAddress(const std::string& url) {
    for (const char* scheme : {"https://", "http://", "mailto:"})
        if (url.rfind(scheme, 0) == 0) return true;
    return false;
}

// The sound libraries under SDL print their own complaints when a device is missing; the
// player gets our one line instead.
class QuietStderr {
public:
    // The duplicate keeps the real stderr reachable for the destructor. If it cannot be made,
    // nothing is redirected, because there would be no way back.
    QuietStderr() : saved(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        // After dup2 the stderr descriptor refers to /dev/null by itself, so this extra one can
        // go.
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved < 0) return;
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved;
};

// These deleters let Screenshot return early at any step without leaking its texture or surface.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

}  // namespace

// The touch flag reads the member options, not the moved-from parameter; this works because
// options is declared, and so initialised, before the flag. The order of the body matters too: the
// hints come before SDL_Init, the renderer and fonts before the painter that is built on them.
SdlBackend::SdlBackend(SdlBackendOptions opts)
    : options(std::move(opts)), awaitingTouchForAudio(options.audio && options.audioOnFirstTouch) {
    // The game handles mouse and touch itself; SDL must not turn one into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The destructor does not run for an object whose constructor throws, so whatever was already
    // opened is released in the handler before the exception goes on.
    try {
        if (SDL_Init(options.offscreen ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("cannot start SDL", SDL_GetError());
        if (TTF_Init() != 0) Fail("cannot start SDL_ttf", TTF_GetError());
        IMG_Init(IMG_INIT_PNG);
        if (options.offscreen)
            OpenOffscreen(options.width > 0 ? options.width : kCanvasPixelsWide,
                          options.height > 0 ? options.height : kCanvasPixelsHigh);
        else
            OpenWindow(options.width > 0 ? options.width : kDefaultWindowWidth,
                       options.height > 0 ? options.height : kDefaultWindowHeight);
        fonts = std::make_unique<FontCache>(options.font);
        // Asking for one size now makes a bad font file fail at start-up, with its name in the
        // message, instead of at the first text drawn.
        if (!fonts->At(32)) Fail("cannot open the font " + options.font.file.string(), TTF_GetError());
        painter = std::make_unique<CanvasPainter>(renderer, *fonts);
        music = std::make_unique<MixerMusicChannel>(audioOpen);
        effect = std::make_unique<MixerEffectChannel>(audioOpen);
    } catch (...) {
        Shutdown();
        throw;
    }
}

SdlBackend::~SdlBackend() { Shutdown(); }

// Runs from the destructor and from a constructor that failed halfway, so it must cope with
// members that were never set. The order goes from user to used: channels before the mixer closes,
// painter before the fonts and renderer it was given, renderer before the window or surface it
// draws on.
void SdlBackend::Shutdown() {
    music.reset();
    effect.reset();
    if (audioOpen && !options.endsWithProcess) Mix_CloseAudio();
    audioOpen = false;
    if (!options.endsWithProcess) Mix_Quit();
    painter.reset();
    fonts.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    window = nullptr;
    surface = nullptr;
    IMG_Quit();
    // When the constructor fails in SDL_Init, SDL_ttf was never started and must not be quit.
    if (TTF_WasInit()) TTF_Quit();
    if (!options.endsWithProcess) SDL_Quit();
}

void SdlBackend::OpenWindow(int width, int height) {
    window = SDL_CreateWindow("re＆rad", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("cannot open the window", SDL_GetError());
    // A quarter of the canvas each way: 720 x 1280 gives a minimum of 180 x 320.
    SDL_SetWindowMinimumSize(window, kCanvasPixelsWide / 4, kCanvasPixelsHigh / 4);
    // Screenshot draws into a texture, so a renderer that supports this is asked for first.
    // Failing that, any renderer will do for the window, and Screenshot reports an error if it
    // cannot make its target.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) Fail("cannot draw in the window", SDL_GetError());
    // A render driver chosen through the hint, which SDL also reads from the environment, is left
    // as it is.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) UseSoftwareRendererInsteadOfAnEmulatedGpu();
}

// Without a graphics card, OpenGL runs on a CPU emulation (Mesa's llvmpipe) that draws this
// game's many small pictures several times slower than SDL's own software renderer.
void SdlBackend::UseSoftwareRendererInsteadOfAnEmulatedGpu() {
    SDL_RendererInfo info;
    // The prefix test also takes in names such as "opengles2". Other drivers are left alone, since
    // the question below is put to OpenGL.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up through SDL at run time, so the program does not have to link to an OpenGL library
    // for this one call.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return;
    const std::string gpu = reinterpret_cast<const char*>(name);
    if (gpu.find("llvmpipe") == std::string::npos && gpu.find("softpipe") == std::string::npos &&
        gpu.find("Software Rasterizer") == std::string::npos)
        return;
    // A window takes one renderer at a time, so the old one goes first. This is only sound before
    // the painter exists, because the painter is given the renderer pointer.
    SDL_DestroyRenderer(renderer);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) Fail("cannot draw in the window", SDL_GetError());
}

// The software renderer writes straight into the surface's pixels, so the surface must live longer
// than the renderer; Shutdown frees them in that order.
void SdlBackend::OpenOffscreen(int width, int height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) Fail("cannot make the offscreen surface", SDL_GetError());
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) Fail("cannot draw offscreen", SDL_GetError());
}

// No sound device is no reason to stop the game: it then plays silently.
void SdlBackend::OpenAudio() {
    bool opened = false;
    bool dummyLeft = false;
    {
        // The inner block ends the silence before the messages below are written; otherwise they
        // would go to /dev/null as well.
        QuietStderr quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        const char* driver = opened ? SDL_GetCurrentAudioDriver() : nullptr;
        if (driver && std::string(driver) == "dummy" && options.silentOnDummyDriver) {
            // Its thread would wake every buffer to decode music nobody hears.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            opened = false;
            dummyLeft = true;
        }
        // Two steps can fail separately: SDL's audio system may start while the mixer still finds
        // no device to open. In that case opened turns false here with the audio system left
        // running.
        if (opened) {
            Mix_Init(MIX_INIT_OGG);
            opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        }
    }
    // The audio system was already shut down above, so audioWithoutDevice stays false and Settled
    // has nothing to do.
    if (dummyLeft) {
        std::cerr << "rerad: audio goes to the dummy driver; the game plays silently without it\n";
        return;
    }
    if (!opened) {
        std::cerr << "rerad: no audio device (" << SDL_GetError() << "); the game plays silently\n";
        // True only when the audio system came up but the mixer could not open a device. Its
        // shutdown is left to Settled, because it may take a moment.
        audioWithoutDevice = SDL_WasInit(SDL_INIT_AUDIO) != 0;
        return;
    }
    // The music channel sees this flag by reference, so it has to be set before DeviceOpened is
    // called.
    audioOpen = true;
    // Music plays on a stream of its own outside the mixing channels, so this single channel is
    // left for effects.
    Mix_AllocateChannels(1);
    if (const char* driver = SDL_GetCurrentAudioDriver(); driver && std::string(driver) == "dummy")
        std::cerr << "rerad: audio goes to the dummy driver; the game plays silently\n";
    music->DeviceOpened();
}

// Clearing the flag first makes the shutdown happen once, however often the loop goes to sleep.
// Nothing needs the audio system afterwards, as OpenAudio is not tried a second time.
void SdlBackend::Settled() {
    if (!audioWithoutDevice) return;
    audioWithoutDevice = false;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlBackend::FirstFrameShown() {
    firstFrameShown = true;
    // For start-up measurements: the moment the player first sees the game.
    if (std::getenv("RERAD_REPORT_FIRST_FRAME")) {
        std::fputs("first frame shown\n", stdout);
        std::fflush(stdout);
    }
    // With audioOnFirstTouch set, OpenAudioOnFirstTouch does this instead; the two conditions
    // exclude each other, so the device is opened at most once.
    if (options.audio && !options.audioOnFirstTouch) OpenAudio();
}

void SdlBackend::OpenAudioOnFirstTouch() {
    if (!awaitingTouchForAudio) return;
    awaitingTouchForAudio = false;
    OpenAudio();
}

void SdlBackend::FilesArrived() {
    if (music) music->FilesArrived();
}

// The channels are made in the constructor whether or not a device ever opens, so callers can use
// these references at once and until shutdown.
AudioChannel& SdlBackend::MusicChannel() { return *music; }
AudioChannel& SdlBackend::EffectChannel() { return *effect; }

std::string SdlBackend::PlatformName() const { return SDL_GetPlatform(); }

void SdlBackend::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        std::cerr << "rerad: not opening \"" << url << "\": only http, https and mailto addresses are opened\n";
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) std::cerr << "rerad: cannot open " << url << ": " << SDL_GetError() << "\n";
}

void SdlBackend::Render(Node& screenRoot, Node& persistentRoot) {
    // Noted before the early return below, so that Screenshot has something to paint even when
    // frames are skipped.
    lastScreen = screenRoot.Ref();
    lastPersistent = persistentRoot.Ref();
    if (options.drainEventsOnRender) DrainEvents(screenRoot.engine());
    if (renderingSkipped) return;
    int w = 0, h = 0;
    // This size is in pixels, while pointer positions are in window points: a 405 x 720 window on
    // a display of density 2 has an output of 810 x 1440.
    SDL_GetRendererOutputSize(renderer, &w, &h);
    painter->Paint(screenRoot, persistentRoot, CanvasView::Fit(static_cast<float>(w), static_cast<float>(h)), w, h);
    SDL_RenderPresent(renderer);
    // Comes after the present, so that the slow opening of the sound device does not delay the
    // first picture.
    if (!firstFrameShown) FirstFrameShown();
}

bool SdlBackend::SetClipboardText(const std::string& text) {
    if (OutputSurface()) {
        offscreenClipboard = text;
        return true;
    }
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<std::string> SdlBackend::ClipboardText() {
    if (OutputSurface()) return offscreenClipboard;
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string copy(text);
    // SDL allocated this text and leaves it to the caller to free, so it is copied first.
    SDL_free(text);
    return copy;
}

// Paints the last roots afresh into a texture, reads the pixels back into a surface and saves that
// as a PNG. On failure it returns false with the reason in error.
bool SdlBackend::Screenshot(const std::filesystem::path& file, std::string& error) {
    Node* screen = lastScreen.get();
    Node* persistent = lastPersistent.get();
    if (!screen || !persistent) {
        error = "nothing has been drawn yet";
        return false;
    }
    // The canvas at its own size, whatever the window's size and pixel density.
    std::unique_ptr<SDL_Texture, TextureDeleter> target(SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kCanvasPixelsWide, kCanvasPixelsHigh));
    std::unique_ptr<SDL_Surface, SurfaceDeleter> pixels(
        SDL_CreateRGBSurfaceWithFormat(0, kCanvasPixelsWide, kCanvasPixelsHigh, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target || !pixels || SDL_SetRenderTarget(renderer, target.get()) != 0) {
        error = std::string("cannot draw the screenshot: ") + SDL_GetError();
        return false;
    }
    painter->Paint(*screen, *persistent, CanvasView::Fit(kCanvasWidth, kCanvasHeight), kCanvasPixelsWide, kCanvasPixelsHigh);
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0;
    // Done before the result is checked, so the next Render draws to the window again even if
    // reading failed.
    SDL_SetRenderTarget(renderer, nullptr);
    if (!read) {
        error = std::string("cannot read the screenshot back: ") + SDL_GetError();
        return false;
    }
    // An error in making the directory is not reported on its own; it shows up as the write below
    // failing.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(pixels.get(), file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

std::pair<float, float> SdlBackend::PointerExtent() const {
    int w = kCanvasPixelsWide, h = kCanvasPixelsHigh;
    if (window)
        SDL_GetWindowSize(window, &w, &h);
    else if (surface)
        w = surface->w, h = surface->h;
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The filter comes first, so an event of a pointer not in control neither opens the sound device
// nor reaches the engine. The position is then mapped with the same Fit as in Render, but from the
// extent in points, because that is what the events use.
bool SdlBackend::Pointer(PointerFilter::Source source, int64_t id, PointerFilter::Action action, float windowX,
                         float windowY, Engine& engine) {
    if (!pointers.Accept(source, id, action)) return false;
    if (action == PointerFilter::Action::Down) OpenAudioOnFirstTouch();
    const auto [width, height] = PointerExtent();
    const Vec2 at = CanvasView::Fit(width, height).ToCanvas(windowX, windowY);
    switch (action) {
        case PointerFilter::Action::Down: engine.input().PointerDown(at); break;
        case PointerFilter::Action::Move: engine.input().PointerMove(at); break;
        case PointerFilter::Action::Up: engine.input().PointerUp(at); break;
    }
    return true;
}

bool SdlBackend::HandleEvent(const SDL_Event& event, Engine& engine) {
    using Source = PointerFilter::Source;
    using Action = PointerFilter::Action;
    switch (event.type) {
        case SDL_QUIT: engine.Quit(); return true;
        case SDL_WINDOWEVENT:
            // A replay notes the new size; the input it keeps is in canvas points already.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && engine.replayTap())
                engine.replayTap()->Resized(event.window.data1, event.window.data2);
            // Moving the window leaves its content as it was, so it asks for no new frame; other
            // window events do.
            return event.window.event != SDL_WINDOWEVENT_MOVED;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            // Every texture is gone; the caches start over.
            painter = std::make_unique<CanvasPainter>(renderer, *fonts);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL derives from a touch carry this id. The finger events already
            // report that touch, so it would otherwise arrive as two pointers.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return false;
            return Pointer(Source::Mouse, 0, event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up,
                           static_cast<float>(event.button.x), static_cast<float>(event.button.y), engine);
        case SDL_MOUSEMOTION:
            // Real mouse motion with no button held is turned down by the filter, as no pointer is
            // in control, so hovering causes no redraw.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            return Pointer(Source::Mouse, 0, Action::Move, static_cast<float>(event.motion.x),
                           static_cast<float>(event.motion.y), engine);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Action action = event.type == SDL_FINGERDOWN ? Action::Down
                                  : event.type == SDL_FINGERUP ? Action::Up
                                                               : Action::Move;
            // Fingers come in 0..1 of the window's size.
            const auto [width, height] = PointerExtent();
            // Scaled to points first, as Pointer expects: x = 0.5 in a window 405 wide becomes
            // 202.5.
            return Pointer(Source::Touch, event.tfinger.fingerId, action, event.tfinger.x * width,
                           event.tfinger.y * height, engine);
        }
        // A held key sends repeats; only the first press counts, so holding Space does not race
        // through a scene.
        case SDL_KEYDOWN: return event.key.repeat == 0 && KeyTap(event.key.keysym.sym, engine);
        default: return false;
    }
}

// Space and Enter read a scene on, as a tap on the dialogue box would.
bool SdlBackend::KeyTap(SDL_Keycode key, Engine& engine) {
    if (key != SDLK_SPACE && key != SDLK_RETURN && key != SDLK_KP_ENTER) return false;
    return engine.input().ConfirmKey();
}

void SdlBackend::DrainEvents(Engine& engine) {
    SDL_Event event;
    // Everything except a request to quit is thrown away, so the window can still be closed while
    // a script plays.
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) engine.Quit();
}

std::filesystem::path SdlBackend::PreferencePath(const std::string& publisher, const std::string& product) {
    char* path = SDL_GetPrefPath(publisher.c_str(), product.c_str());
    if (!path) return {};
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

}  // namespace platform::sdl

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL_mixer.h>

#include "platform/sdl/SdlTestSupport.h"

using namespace platform;
using namespace sdl_testing;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (previous)
            ::setenv(name, previous->c_str(), 1);
        else
            ::unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

}  // namespace

TEST(MixerChannels, PlayStopAndVolumeOnTheMixer) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    OffscreenEngine game(720, 1280, true);
    game.Frame();  // the device opens once the first frame is shown
    ASSERT_TRUE(game.backend->HasAudioDevice());
    auto& resources = game.engine->resources();

    AudioChannel& music = game.engine->backend().MusicChannel();
    music.SetClip(resources.LoadAudio("tune"));
    music.SetLoop(true);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.SetVolume(1.5f);
    EXPECT_EQ(music.Volume(), 1.0f);
    music.SetVolume(-0.5f);
    EXPECT_EQ(music.Volume(), 0.0f);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());

    AudioChannel& effect = game.engine->backend().EffectChannel();
    effect.SetClip(resources.LoadAudio("beep"));
    effect.Play();
    EXPECT_TRUE(effect.IsPlaying());
    effect.SetClip(resources.LoadAudio("Sound/none"));
    effect.Play();
    EXPECT_FALSE(effect.IsPlaying()) << "a new effect, even a silent one, cuts the one playing";
}

// The game itself does not keep the dummy driver open: nobody hears it, and its thread would
// wake every buffer to decode the music.
TEST(MixerChannels, TheGameClosesTheDummyDriverAndPlaysSilently) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    OffscreenEngine game(720, 1280, true, [](platform::sdl::SdlBackendOptions& options) {
        options.silentOnDummyDriver = true;
    });
    game.Frame();
    EXPECT_FALSE(game.backend->HasAudioDevice());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    AudioChannel& music = game.engine->backend().MusicChannel();
    music.SetClip(game.engine->resources().LoadAudio("tune"));
    music.Play();
    EXPECT_FALSE(Mix_PlayingMusic());
}

// A sound system that found no device is shut down once the window settles: ALSA's device
// watcher would wake ten times a second for the rest of the game.
TEST(MixerChannels, SoundWithoutADeviceIsShutDownOnceSettled) {
    OffscreenEngine game(720, 1280, true);
    game.Frame();
    if (game.backend->HasAudioDevice()) GTEST_SKIP() << "this machine has a sound device";
    if (!SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "no sound system came up at all";
    game.backend->Settled();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(MixerChannels, AMissingPieceStopsTheOldOneAndIsReportedOnce) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    OffscreenEngine game(720, 1280, true);
    game.Frame();
    ASSERT_TRUE(game.backend->HasAudioDevice());
    AudioChannel& music = game.engine->backend().MusicChannel();
    music.SetClip(game.engine->resources().LoadAudio("tune"));
    music.SetLoop(true);
    music.Play();
    ASSERT_TRUE(Mix_PlayingMusic());

    testing::internal::CaptureStderr();
    music.SetClip(game.engine->resources().LoadAudio("Music/none"));
    music.Play();
    music.Play();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Mix_PlayingMusic()) << "the old piece must not play on";
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_NE(said.find("Music/none"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "reported once: " << said;
}

TEST(MixerChannels, WithoutADeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    std::string said;
    {
        OffscreenEngine game(720, 1280, true);
        AudioChannel& music = game.engine->backend().MusicChannel();
        music.SetClip(game.engine->resources().LoadAudio("tune"));
        music.Play();
        game.Frame();
        game.Frame();
        EXPECT_FALSE(game.backend->HasAudioDevice());
        EXPECT_TRUE(music.IsPlaying()) << "the game still sees its music as playing";
        said = testing::internal::GetCapturedStderr();
    }
    std::size_t count = 0;
    for (std::size_t at = said.find("plays silently"); at != std::string::npos; at = said.find("plays silently", at + 1)) ++count;
    EXPECT_EQ(count, 1u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
}

// On the web the music arrives after the title: a piece asked for before its file reads
// starts when the file is there, and a piece stopped meanwhile stays stopped.
TEST(MixerChannels, APieceWhoseFileArrivesLaterStartsThen) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    OffscreenEngine game(720, 1280, true);
    game.Frame();
    ASSERT_TRUE(game.backend->HasAudioDevice());
    const auto late = game.data.path() / "late.ogg";
    std::ofstream(late).close();  // the page's stand-in until the download ends
    AudioChannel& music = game.engine->backend().MusicChannel();
    music.SetClip({"Music/late", late});
    music.SetLoop(true);
    testing::internal::CaptureStderr();
    music.Play();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(music.IsPlaying());

    std::filesystem::copy_file(RERAD_TEST_DATA "/sdl/tune.ogg", late, std::filesystem::copy_options::overwrite_existing);
    game.backend->FilesArrived();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());

    music.Stop();
    game.backend->FilesArrived();
    EXPECT_FALSE(music.IsPlaying()) << "a stopped piece does not start again";
}

/*
 * Checks that the player's settings reach the sound and the text, outlive a restart, and stay
 * within their limits whatever is set or stored. SettingsFixture builds an engine with the
 * settings and audio services, and the tests reach those through static instances, so a fixture
 * must exist first. Values are set through PlayerSettings or by automation calls, then read back
 * from the recording backend, the automation state or Current(). Two fixtures in turn on one data
 * directory stand for a restart.
 */
#include <gtest/gtest.h>

#include "audio/AudioServices.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "platform/Button.h"
#include "platform/FileStore.h"
#include "platform/Text.h"
#include "settings/PlayerSettings.h"
#include "settings/SettingsServices.h"
#include "support/TestEngine.h"

namespace settings {
namespace {

using testing_support::TestEngine;

struct SettingsFixture {
    // With the default empty path no directory is shared; a test that needs stored settings passes
    // its own.
    explicit SettingsFixture(std::filesystem::path dataDir = {}) : test(RERAD_SOURCE_DIR "/resources", 1, dataDir) {
        AddSettingsServices(test.engine->PersistentRoot());
        audio::AddAudioServices(test.engine->PersistentRoot());
        test.Frames(1);
    }
    PlayerSettings& settings() { return *PlayerSettings::instance; }
    TestEngine test;
};

// The channel gets each cue's own volume times the player's, at once, even mid-piece.
TEST(PlayerSettingsTest, VolumesMultiplyEveryCueOnTheRecordedAudio) {
    SettingsFixture f;
    auto& music = *audio::MusicManager::instanceMM;
    auto& sound = *audio::SoundManager::instanceSM;
    // Each expected level is the cue's own volume times the player's percentage. BossMusic at 50
    // is heard at 0.4, so its own volume is 0.8; Attack at 30 is heard at 0.3, so its own is 1.0.
    const struct {
        int musicVolume;
        int effectVolume;
        void (audio::MusicManager::*piece)();
        float musicHeard;
        float effectHeard;
    } cases[] = {
        {100, 100, &audio::MusicManager::BattleMusic, 0.5f, 1.0f},
        {50, 30, &audio::MusicManager::BossMusic, 0.4f, 0.3f},
        {70, 100, &audio::MusicManager::MichaelMusic, 0.7f, 1.0f},
        {0, 0, &audio::MusicManager::RainyMusic, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.musicVolume) + "/" + std::to_string(c.effectVolume));
        f.settings().SetMusicVolume(c.musicVolume);
        f.settings().SetEffectVolume(c.effectVolume);
        const int playsBefore = f.test.backend().music.playCount;
        (music.*c.piece)();
        sound.Attack();
        EXPECT_FLOAT_EQ(f.test.backend().music.volume, c.musicHeard);
        EXPECT_FLOAT_EQ(f.test.backend().effect.volume, c.effectHeard);
        EXPECT_EQ(f.test.backend().music.playCount, playsBefore + 1) << "a silent cue is still played";
        EXPECT_EQ(f.test.backend().effect.clip.path, "Sound/Attack");
    }
    music.BattleMusic();
    // The last case left the music at 0, so this also checks that a piece started in silence
    // becomes audible: 0.5 times 0.4 gives 0.2.
    f.settings().SetMusicVolume(40);
    f.test.Frames(1);
    EXPECT_FLOAT_EQ(f.test.backend().music.volume, 0.2f) << "acts at once on the piece that plays";
}

TEST(PlayerSettingsTest, SettingsSurviveARestartAndBadStoredValuesFallBackOneByOne) {
    // Declared outside the blocks, so the directory outlives each fixture. The blocks end one
    // fixture before the next starts.
    testing_support::TempDir data;
    {
        SettingsFixture f(data.path());
        f.settings().SetMusicVolume(30);
        f.settings().SetBattleSpeed(4);
        f.settings().SetLargeText(true);
        f.settings().SetReduceShake(true);
        EXPECT_FLOAT_EQ(f.test.engine->readingTextScale, PlayerSettings::kLargeTextScale);
    }
    {
        SettingsFixture f(data.path());
        // The effect volume was not set in the first run, so it reads as its default of 100.
        EXPECT_EQ(f.settings().Current(), (PlayerSettings::Values{30, 100, 4, true, true}));
    }
    // Only the battle speed and the device id are usable here. The volume 35 is a number between 0
    // and 100 and is still replaced by 100, so being in range is not enough for a stored volume.
    ASSERT_TRUE(platform::WriteFileAtomic(data.path() / "preferences.json",
                                          R"({"settings.musicVolume":35,"settings.effectVolume":"loud",)"
                                          R"("settings.battleSpeed":4,"settings.largeText":7,"settings.reduceShake":"yes","deviceId":"abc"})")
                    .ok);
    SettingsFixture f(data.path());
    // The last member is left out of the braces and takes its own default, which is what the
    // stored "yes" must fall back to.
    EXPECT_EQ(f.settings().Current(), (PlayerSettings::Values{100, 100, 4, false}));
    EXPECT_EQ(f.test.engine->preferences().GetString("deviceId"), "abc") << "the rest of the preferences stay";
}

TEST(PlayerSettingsTest, ScriptsSetAndReadTheSettings) {
    SettingsFixture f;
    auto& automation = f.test.engine->automation();
    // The speed 1 comes last on purpose: the end of this test expects it to be still in force.
    for (int speed : {2, 4, 1}) {
        ASSERT_TRUE(automation.Call("Settings.BattleSpeed" + std::to_string(speed)));
        EXPECT_EQ(automation.State()["Settings"]["battleSpeed"], speed);
    }
    ASSERT_TRUE(automation.Call("Settings.TextLarge"));
    EXPECT_EQ(automation.State()["Settings"]["largeText"], true);
    ASSERT_TRUE(automation.Call("Settings.TextStandard"));
    EXPECT_FLOAT_EQ(f.test.engine->readingTextScale, 1.0f);
    // Volumes set out of range are drawn to the nearest limit, 140 to 100 and -20 to 0. A speed of
    // 3 is ignored instead, which leaves the 1 set by the loop.
    f.settings().SetMusicVolume(140);
    f.settings().SetEffectVolume(-20);
    f.settings().SetBattleSpeed(3);
    EXPECT_EQ(f.settings().Current(), (PlayerSettings::Values{100, 0, 1, false}));
}

}  // namespace
}  // namespace settings

namespace settings {
namespace {

// Large text reaches every text, the labels of buttons included (each is kept inside its box
// when it is drawn).
TEST(PlayerSettingsTest, EveryTextFollowsTheTextSize) {
    TestEngine test;
    auto& button = test.engine->ScreenRoot().AddChild("button");
    button.AddComponent<platform::Button>();
    // No settings service is added, so the flag must already be set on a new text, even one below
    // a button.
    EXPECT_TRUE(button.AddChild("label").AddComponent<platform::Text>("閉じる").readingText);
}

}  // namespace
}  // namespace settings

/*
 * Drives the music and sound services and reads what reaches two recording channels, one for music
 * and one for effects: clip, volume, loop and playing state. Some tests find the cues by name
 * through the engine's automation, so a newly registered cue is covered without a change here.
 * Others call the managers directly and step the engine's time to follow a fade. The managers are
 * reached through static instance pointers, so the fixture adds the services before a test body
 * runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioServices.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "support/TestEngine.h"

namespace audio {
namespace {

class AudioCueTest : public ::testing::Test {
protected:
    AudioCueTest() {
        AddAudioServices(test.engine->PersistentRoot());
        test.Frames(1);
    }
    MusicManager& music() { return *MusicManager::instanceMM; }
    SoundManager& sound() { return *SoundManager::instanceSM; }
    platform::RecordingAudioChannel& musicChannel() { return test.backend().music; }
    platform::RecordingAudioChannel& effectChannel() { return test.backend().effect; }

    // Runs frames until the fade has nothing left to do; returns the volume after each step.
    std::vector<float> FadeSteps() {
        std::vector<float> steps;
        float last = musicChannel().volume;
        // The limit of 1200 frames ends the loop even if a sequence never finishes, so a broken
        // fade fails the test instead of hanging it.
        for (int frame = 0; frame < 60 * 20 && music().HasRunningSequences(); ++frame) {
            test.Frames(1);
            // Only a changed volume is recorded, so the frames in which the fade waits add
            // nothing.
            if (musicChannel().volume != last) steps.push_back(last = musicChannel().volume);
        }
        return steps;
    }

    testing_support::TestEngine test;
};

// The operations a service offers scripts and screens ("SoundManager.Heal"), but `except`.
std::vector<std::string> OperationsOf(const platform::Automation& automation, const std::string& service,
                                      std::set<std::string> except) {
    std::vector<std::string> names;
    // The close matches are narrowed to names that begin with the service and a dot. For
    // "SoundManager.Heal" the 13 characters "SoundManager." are cut off, and "Heal" is looked up
    // in the exceptions.
    for (const auto& name : automation.CloseMatches(service + "."))
        if (name.rfind(service + ".", 0) == 0 && !except.count(name.substr(service.size() + 1))) names.push_back(name);
    return names;
}

// A cue whose file is missing plays as silence without a word, so each must find its clip.
TEST_F(AudioCueTest, EveryEffectPlaysAClipTheGameHas) {
    const auto effects = OperationsOf(test.engine->automation(), "SoundManager", {"SoundStop"});
    // Without a lower bound, an empty list would let the loop below pass with nothing checked.
    ASSERT_GE(effects.size(), 20u);
    for (const auto& effect : effects) {
        // Stopping first means that the playing state checked below comes from this cue and not
        // from the one before.
        effectChannel().Stop();
        ASSERT_TRUE(test.engine->automation().Call(effect));
        EXPECT_TRUE(effectChannel().clip.Exists()) << effect << " plays " << effectChannel().clip.path << ", which is not there";
        EXPECT_TRUE(effectChannel().playing) << effect;
        EXPECT_FALSE(effectChannel().loop) << effect;
    }
}

TEST_F(AudioCueTest, EveryPieceLoopsAClipTheGameHas) {
    // The three left out end the music rather than start a piece, so they have no clip of their
    // own to check.
    const auto pieces = OperationsOf(test.engine->automation(), "MusicManager", {"CutOut", "FadeOutMusic", "FadeOutMusicF"});
    ASSERT_GE(pieces.size(), 10u);
    for (const auto& piece : pieces) {
        musicChannel().Stop();
        ASSERT_TRUE(test.engine->automation().Call(piece));
        EXPECT_TRUE(musicChannel().clip.Exists()) << piece << " plays " << musicChannel().clip.path << ", which is not there";
        EXPECT_TRUE(musicChannel().playing) << piece;
        EXPECT_GT(musicChannel().volume, 0) << piece;
        EXPECT_LE(musicChannel().volume, 1) << piece;
    }
    EXPECT_TRUE(musicChannel().loop);
}

// Each dungeon with floors has its own field music (the names of its map files: "Sougen - 1.csv").
TEST_F(AudioCueTest, EveryDungeonPlaysItsOwnFieldMusic) {
    std::set<std::string> dungeons, clips;
    // The name is cut at " - ", and the set folds the floors together: "Sougen - 1.csv" and a
    // second floor's file both give one "Sougen".
    for (const auto& entry : std::filesystem::directory_iterator(RERAD_SOURCE_DIR "/resources/CSV/MapData"))
        dungeons.insert(entry.path().filename().string().substr(0, entry.path().filename().string().find(" - ")));
    ASSERT_GE(dungeons.size(), 10u);
    for (const auto& dungeon : dungeons) {
        music().FieldMusic(dungeon);
        EXPECT_TRUE(musicChannel().clip.Exists()) << dungeon << " plays " << musicChannel().clip.path << ", which is not there";
        // The insert reports false when an earlier dungeon already played the same clip, which is
        // how sharing shows up.
        EXPECT_TRUE(clips.insert(musicChannel().clip.path).second) << dungeon << " shares " << musicChannel().clip.path;
        EXPECT_GT(musicChannel().volume, 0) << dungeon;
        EXPECT_LE(musicChannel().volume, 1) << dungeon;
    }
}

TEST_F(AudioCueTest, EffectsReplaceEachOtherAndKeepTheVolume) {
    effectChannel().SetVolume(0.7f);
    sound().Trap();
    sound().Heal();
    test.Frames(1);
    EXPECT_EQ(effectChannel().clip.path, "Sound/Heal");
    // Both effects start on the one channel, so the count is 2 while the clip is that of the later
    // call.
    EXPECT_EQ(effectChannel().playCount, 2);
    EXPECT_FLOAT_EQ(effectChannel().volume, 0.7f);
    sound().LevelUpdate();
    EXPECT_EQ(effectChannel().clip.path, "Sound/UpGrade");
    sound().SoundStop();
    EXPECT_FALSE(effectChannel().playing);
}

TEST_F(AudioCueTest, AMissingClipPlaysSilently) {
    sound().Rotation();
    EXPECT_EQ(effectChannel().clip.path, "Sound/Rotation");
    // An unknown dungeon is not refused: the channel gets a clip with no file behind it and still
    // counts as playing.
    music().FieldMusic("NoSuchDungeon");
    EXPECT_FALSE(musicChannel().clip.Exists());
    EXPECT_TRUE(musicChannel().playing);
}

TEST_F(AudioCueTest, FadeStepsCoarseThenFine) {
    // The counts are {coarse, fine} steps. The coarse part differs by piece and the fine part is
    // 10 for all three, so the fades take 18, 24 and 28 steps.
    const std::pair<void (MusicManager::*)(), std::pair<int, int>> starts[] = {
        {&MusicManager::BattleMusic, {8, 10}}, {&MusicManager::BossMusic, {14, 10}}, {&MusicManager::MichaelMusic, {18, 10}}};
    for (const auto& [play, counts] : starts) {
        (music().*play)();
        // The starting volume has to be read before the fade is called, because that call already
        // takes the first step.
        const float from = musicChannel().volume;
        music().FadeOutMusicF();
        std::vector<float> steps = {musicChannel().volume};  // the first step comes at once
        // FadeSteps sees only changes made after it is entered. It also runs the fade to its end,
        // so the next piece in the loop does not start under a fade still going.
        for (float v : FadeSteps()) steps.push_back(v);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), 0);
        int coarse = 0;
        float before = from;
        for (float v : steps) {
            // A drop of more than 0.03 counts as coarse. BattleMusic starts at 0.5 and goes to
            // 0.45 first, a drop of 0.05, so that step is coarse.
            if (before - v > 0.03f) ++coarse;
            before = v;
        }
        EXPECT_EQ(coarse, counts.first) << "from " << from;
        EXPECT_EQ(static_cast<int>(steps.size()) - coarse, counts.second) << "from " << from;
        EXPECT_TRUE(musicChannel().playing) << "the fade never stops the clip";
    }
}

TEST_F(AudioCueTest, FadeTimingsFollowTheStepTime) {
    const std::pair<void (MusicManager::*)(), double> fades[] = {{&MusicManager::FadeOutMusicF, 0.1},
                                                                 {&MusicManager::FadeOutMusic, 0.25}};
    for (const auto& [fade, step] : fades) {
        music().BattleMusic();
        (music().*fade)();
        EXPECT_FLOAT_EQ(musicChannel().volume, 0.45f) << "the first step comes at once";
        // The 18th and last step falls 17 step times after the start.
        test.Seconds(17 * step - 0.05);
        EXPECT_GT(musicChannel().volume, 0);
        test.Seconds(0.1);
        EXPECT_EQ(musicChannel().volume, 0);
        // One more wait follows the last step, so the sequence outlives the sound: for 0.1 it ends
        // at 1.8 s and is checked at 1.9 s.
        test.Seconds(step + 0.05);
        EXPECT_FALSE(music().HasRunningSequences()) << "done after its 18th wait";
    }
}

TEST_F(AudioCueTest, ANewPieceAfterAFadePlaysAtItsOwnVolume) {
    music().BattleMusic();
    music().FadeOutMusicF();
    // The fast fade is over after 1.8 s, so the new piece starts with no fade running.
    test.Seconds(2);
    ASSERT_EQ(musicChannel().volume, 0);
    music().BattleMusic();
    EXPECT_FLOAT_EQ(musicChannel().volume, 0.5f);
    // A further second would show a left-over step still lowering the new piece.
    test.Seconds(1);
    EXPECT_FLOAT_EQ(musicChannel().volume, 0.5f);
}

TEST_F(AudioCueTest, ARunningFadeGoesOnOverANewPiece) {
    music().BattleMusic();
    music().FadeOutMusicF();
    // Half a second is well inside the 1.8 s fade. Starting a piece does not cancel it, so the new
    // clip is the one that goes silent.
    test.Seconds(0.5);
    music().FieldMusic("Shinrin");
    EXPECT_EQ(musicChannel().clip.path, "Music/Field/Shinrin");
    test.Seconds(3);
    EXPECT_EQ(musicChannel().volume, 0);
    EXPECT_EQ(musicChannel().clip.path, "Music/Field/Shinrin");
}

TEST_F(AudioCueTest, FadingSilenceDoesNothingAndCutOutStops) {
    music().BattleMusic();
    music().FadeOutMusicF();
    test.Seconds(10);
    ASSERT_EQ(musicChannel().volume, 0.0f);
    // A fade called at volume 0 starts no sequence at all, so nothing is left running to lower a
    // later piece.
    music().FadeOutMusic();
    EXPECT_FALSE(music().HasRunningSequences());
    music().CutOut();
    EXPECT_FALSE(musicChannel().playing);
}

TEST_F(AudioCueTest, AReloadedScreenCannotBringASecondPlayer) {
    MusicManager* first = MusicManager::instanceMM;
    // Adding the services a second time must leave the first manager in place, and a cue called by
    // name must still reach the same channel.
    AddAudioServices(test.engine->PersistentRoot());
    test.Frames(1);
    EXPECT_EQ(MusicManager::instanceMM, first);
    EXPECT_TRUE(test.engine->automation().Call("SoundManager.Save"));
    EXPECT_EQ(effectChannel().clip.path, "Sound/Save");
}

}  // namespace
}  // namespace audio

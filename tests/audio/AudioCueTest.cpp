#include <gtest/gtest.h>

#include <cmath>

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
        for (int frame = 0; frame < 60 * 20 && music().HasRunningSequences(); ++frame) {
            test.Frames(1);
            if (musicChannel().volume != last) steps.push_back(last = musicChannel().volume);
        }
        return steps;
    }

    testing_support::TestEngine test;
};

struct MusicCue {
    void (MusicManager::*play)();
    const char* path;
    float volume;
};

TEST_F(AudioCueTest, EachPieceHasItsClipAndVolume) {
    const MusicCue cues[] = {{&MusicManager::OpeningMusic, "Music/Opening", 0.5f},
                             {&MusicManager::MenuMusic, "Music/Field/First", 0.5f},
                             {&MusicManager::BattleMusic, "Music/NormalBattle", 0.5f},
                             {&MusicManager::BossMusic, "Music/BossBattle", 0.8f},
                             {&MusicManager::GodMusic, "Music/GodBattle", 0.5f},
                             {&MusicManager::LastBattle, "Music/LastBattle", 0.5f},
                             {&MusicManager::TanuTengMusic, "Music/TanuTeng", 0.5f},
                             {&MusicManager::MichaelMusic, "Music/Michael", 1.0f},
                             {&MusicManager::RainyMusic, "Music/Rainy", 1.0f},
                             {&MusicManager::YukidokeMusic, "Music/Yukidoke", 0.8f},
                             {&MusicManager::WasureMusic, "Music/Wasure", 0.8f}};
    for (const auto& cue : cues) {
        musicChannel().Stop();
        (music().*cue.play)();
        EXPECT_EQ(musicChannel().clip.path, cue.path);
        EXPECT_FLOAT_EQ(musicChannel().volume, cue.volume) << cue.path;
        EXPECT_TRUE(musicChannel().playing) << cue.path;
    }
    EXPECT_TRUE(musicChannel().loop);
}

TEST_F(AudioCueTest, FourFieldsPlayLouder) {
    const std::pair<const char*, float> fields[] = {{"Sougen", 1}, {"Sabaku", 1}, {"Numachi", 1}, {"Akukan", 1},
                                                    {"Shinrin", 0.5f}, {"First", 0.5f}, {"Hijiri", 0.5f}};
    for (auto [key, volume] : fields) {
        music().FieldMusic(key);
        EXPECT_EQ(musicChannel().clip.path, std::string("Music/Field/") + key);
        EXPECT_FLOAT_EQ(musicChannel().volume, volume) << key;
    }
}

TEST_F(AudioCueTest, EachEffectHasItsClip) {
    const std::pair<void (SoundManager::*)(), const char*> cues[] = {
        {&SoundManager::Select, "Sound/Select"},   {&SoundManager::Equip, "Sound/Equip"},
        {&SoundManager::Trash, "Sound/Trash"},     {&SoundManager::Heal, "Sound/Heal"},
        {&SoundManager::Trap, "Sound/Trap"},       {&SoundManager::Success, "Sound/Success"},
        {&SoundManager::ItemGet, "Sound/ItemGet"}, {&SoundManager::Warp, "Sound/Warp"},
        {&SoundManager::Draw, "Sound/Draw"},       {&SoundManager::Dead, "Sound/Dead"},
        {&SoundManager::Bonus, "Sound/Bonus"},     {&SoundManager::SoulGet, "Sound/SoulGet"},
        {&SoundManager::Offer, "Sound/Offer"},     {&SoundManager::Save, "Sound/Save"},
        {&SoundManager::UpGrade, "Sound/UpGrade"}, {&SoundManager::LevelUpdate, "Sound/UpGrade"},
        {&SoundManager::Warning, "Sound/Warning"}, {&SoundManager::Cancel, "Sound/Cancel"},
        {&SoundManager::Cash, "Sound/Cash"},       {&SoundManager::Clear, "Sound/Clear"},
        {&SoundManager::Set, "Sound/Set"},         {&SoundManager::Attack, "Sound/Attack"},
        {&SoundManager::Attack2, "Sound/Attack2"}, {&SoundManager::Win, "Sound/Win"},
        {&SoundManager::Lose, "Sound/Lose"},       {&SoundManager::BlackJack, "Sound/BlackJack"},
        {&SoundManager::Bust, "Sound/Bust"},       {&SoundManager::Rotation, "Sound/Rotation"}};
    for (const auto& [play, path] : cues) {
        effectChannel().Stop();
        (sound().*play)();
        EXPECT_EQ(effectChannel().clip.path, path);
        EXPECT_TRUE(effectChannel().playing) << path;
    }
}

TEST_F(AudioCueTest, EffectsReplaceEachOtherAndKeepTheVolume) {
    effectChannel().SetVolume(0.7f);
    sound().Trap();
    sound().Heal();
    test.Frames(1);
    EXPECT_EQ(effectChannel().clip.path, "Sound/Heal");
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
    music().FieldMusic("NoSuchDungeon");
    EXPECT_FALSE(musicChannel().clip.Exists());
    EXPECT_TRUE(musicChannel().playing);
}

TEST_F(AudioCueTest, FadeStepsCoarseThenFine) {
    const std::pair<void (MusicManager::*)(), std::pair<int, int>> starts[] = {
        {&MusicManager::BattleMusic, {8, 10}}, {&MusicManager::BossMusic, {14, 10}}, {&MusicManager::MichaelMusic, {18, 10}}};
    for (const auto& [play, counts] : starts) {
        (music().*play)();
        const float from = musicChannel().volume;
        music().FadeOutMusicF();
        std::vector<float> steps = {musicChannel().volume};  // the first step comes at once
        for (float v : FadeSteps()) steps.push_back(v);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), 0);
        int coarse = 0;
        float before = from;
        for (float v : steps) {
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
        test.Seconds(step + 0.05);
        EXPECT_FALSE(music().HasRunningSequences()) << "done after its 18th wait";
    }
}

TEST_F(AudioCueTest, ANewPieceAfterAFadePlaysAtItsOwnVolume) {
    music().BattleMusic();
    music().FadeOutMusicF();
    test.Seconds(2);
    ASSERT_EQ(musicChannel().volume, 0);
    music().BattleMusic();
    EXPECT_FLOAT_EQ(musicChannel().volume, 0.5f);
    test.Seconds(1);
    EXPECT_FLOAT_EQ(musicChannel().volume, 0.5f);
}

TEST_F(AudioCueTest, ARunningFadeGoesOnOverANewPiece) {
    music().BattleMusic();
    music().FadeOutMusicF();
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
    music().FadeOutMusic();
    EXPECT_FALSE(music().HasRunningSequences());
    music().CutOut();
    EXPECT_FALSE(musicChannel().playing);
}

TEST_F(AudioCueTest, AReloadedScreenCannotBringASecondPlayer) {
    MusicManager* first = MusicManager::instanceMM;
    AddAudioServices(test.engine->PersistentRoot());
    test.Frames(1);
    EXPECT_EQ(MusicManager::instanceMM, first);
    EXPECT_TRUE(test.engine->automation().Call("SoundManager.Save"));
    EXPECT_EQ(effectChannel().clip.path, "Sound/Save");
}

}  // namespace
}  // namespace audio

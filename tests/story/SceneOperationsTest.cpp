#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/MenuManager.h"
#include "field/MoveManager.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/dialogue/DialogueRunner.h"
#include "platform/dialogue/DialogueScript.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "support/StartGame.h"
#include "support/TestEngine.h"

namespace story {
namespace {

namespace fs = std::filesystem;

// One operation as a scene calls it, what to set up before it, and what it must have done.
struct Probe {
    std::string call;  // the operation with its argument, as written in a scene
    std::function<void()> before;
    std::function<void()> check;
};

// The game's resources with one more script on `screen`: a scene per probe, named "probe"
// and the probe's number, that calls its operation and then holds on a line, so that what the
// operation did is seen while the scene still plays.
class ProbedGame {
public:
    ProbedGame(const std::string& screen, const std::vector<Probe>& probes) {
        fs::copy(RERAD_SOURCE_DIR "/resources", resources.path(), fs::copy_options::recursive);
        std::ofstream out(resources.path() / "Dialogue" / screen / "Probe.yarn");
        for (std::size_t i = 0; i < probes.size(); ++i)
            out << "title: probe" << i << "\n---\n<<" << probes[i].call << ">>\nzi: ……。\n===\n";
    }

    // Plays every probe's scene on the open screen and checks what it did.
    void Play(platform::DialogueRunner& dialogue, const std::vector<Probe>& probes) {
        for (std::size_t i = 0; i < probes.size(); ++i) {
            SCOPED_TRACE(probes[i].call);
            if (probes[i].before) probes[i].before();
            dialogue.StartDialogue("probe" + std::to_string(i));
            game->Frames(2);
            ASSERT_TRUE(dialogue.IsDialogueRunning());
            probes[i].check();
            dialogue.Skip();
            game->Frames(2);
        }
    }

    testing_support::TempDir resources;
    std::unique_ptr<testing_support::TestEngine> game;

    void Start() {
        game = std::make_unique<testing_support::TestEngine>(resources.path());
        testing_support::StartGameToTitle(*game);
        run().NewGameData();
        run().eventKey.clear();
    }
    state::PlayerData& run() { return *state::PlayerData::instancePD; }
    platform::RecordingAudioChannel& music() { return game->backend().music; }
    platform::RecordingAudioChannel& effect() { return game->backend().effect; }
};

// Sets the music to one no probe plays, so that each music probe must change it.
void OtherMusic(ProbedGame& g) { g.music().clip.path = "Music/Elsewhere"; }

// Every operation of the field's scenes that shows on the screen or the sound does what the
// scenes rely on; emptying one makes its probe fail.
TEST(SceneOperations, TheFieldsOperationsDoWhatTheScenesAskOf) {
    ProbedGame* g = nullptr;
    field::MoveManager* field = nullptr;
    const auto musicProbe = [&g](const char* call, const char* clip) {
        return Probe{call, [&g] { OtherMusic(*g); }, [&g, clip] { EXPECT_EQ(g->music().clip.path, clip); }};
    };
    const std::vector<Probe> probes = {
        {"HandViewOff", [&] { field->handView->SetActive(true); }, [&] { EXPECT_FALSE(field->handView->activeSelf()); }},
        {"HandViewOn", [&] { field->handView->SetActive(false); }, [&] { EXPECT_TRUE(field->handView->activeSelf()); }},
        musicProbe("FieldMusicOn", "Music/Field/Sougen"),
        musicProbe("TanuTengMusicOn", "Music/TanuTeng"),
        musicProbe("MichaelMusicOn", "Music/Michael"),
        musicProbe("RainyMusicOn", "Music/Rainy"),
        musicProbe("YukidokeMusicOn", "Music/Yukidoke"),
        musicProbe("LastBattleMusicOn", "Music/LastBattle"),
        {"MoveSEPlay", [&] { g->effect().clip.path.clear(); }, [&] { EXPECT_EQ(g->effect().clip.path, "Sound/Draw"); }},
        {"ShowMapName", [&] { field->mapNameView->SetActive(false); }, [&] { EXPECT_TRUE(field->mapNameView->activeSelf()); }},
        {"SetEventKey 薪割り", [&] { g->run().eventKey.clear(); }, [&] { EXPECT_EQ(g->run().eventKey, "薪割り"); }},
        {"SetEventkey_shoukai", [&] { g->run().eventKey.clear(); }, [&] { EXPECT_EQ(g->run().eventKey, "紹介"); }},
        {"ResetEventKey", [&] { g->run().eventKey = "紹介"; }, [&] { EXPECT_EQ(g->run().eventKey, ""); }},
        {"RecordFlag",
         [&] {
             state::GameData::instanceGD->profile.eventFlagList.clear();
             g->run().id = 7;
         },
         [&] { EXPECT_EQ(state::GameData::instanceGD->profile.eventFlagList, std::vector<int>{7}); }},
    };
    ProbedGame game("Field", probes);
    g = &game;
    game.Start();
    game.run().dungeonName = "Sougen";
    game.run().dungeonFloor = 1;
    game.game->engine->LoadScreen("Field");
    game.game->Frames(2);
    field = game.game->engine->ScreenRoot().GetComponent<field::MoveManager>();
    ASSERT_NE(field, nullptr);
    game.game->Seconds(3);
    game.Play(*field->dialogue, probes);
}

// The same for the base camp's scenes.
TEST(SceneOperations, TheBaseCampsOperationsDoWhatTheScenesAskOf) {
    ProbedGame* g = nullptr;
    base::MenuManager* menu = nullptr;
    const std::vector<Probe> probes = {
        {"ButtonsOff", [&] { menu->ButtonsOn(); }, [&] { EXPECT_FALSE(menu->menuButtons.front()->interactable); }},
        {"ButtonsOn", [&] { menu->ButtonsOff(); }, [&] { EXPECT_TRUE(menu->menuButtons.front()->interactable); }},
        {"TanuTengMusicOn", [&] { OtherMusic(*g); }, [&] { EXPECT_EQ(g->music().clip.path, "Music/TanuTeng"); }},
        {"MenuMusicOn", [&] { OtherMusic(*g); }, [&] { EXPECT_EQ(g->music().clip.path, "Music/Field/First"); }},
        {"ResetTalkEvent", [&] { g->run().eventKey = "紹介"; }, [&] { EXPECT_EQ(g->run().eventKey, ""); }},
    };
    ProbedGame game("Menu", probes);
    g = &game;
    game.Start();
    game.game->engine->LoadScreen("Menu");
    game.game->Frames(2);
    auto* holder = game.game->engine->ScreenRoot().FindChild("MenuManager");
    ASSERT_NE(holder, nullptr);
    menu = holder->GetComponent<base::MenuManager>();
    game.Play(*menu->dialogue, probes);
}

// A scene may only call what its screen has added, and wait only for a sequence an operation
// hands back: a call or a wait that would do nothing stops the screen from opening, naming the
// file and line of the step.
TEST(SceneOperations, AStepTheScreenCannotCarryOutIsAContentErrorAtLoad) {
    struct Case {
        const char* body;
        bool fadeHandsBackItsSequence;
        const char* where;  // empty: the screen opens
        const char* what;
    };
    const Case cases[] = {
        {"<<Fade>>\n<<Shake>>\n", true, "Probe.yarn:4:", "Shake"},
        {"<<Fade>>\n<<wait>>\n", false, "Probe.yarn:4:", "wait has nothing to wait for"},
        {"<<wait>>\n", true, "Probe.yarn:3:", "wait has nothing to wait for"},
        {"-> a\n    <<Fade>>\n    <<wait>>\n", false, "Probe.yarn:5:", "wait has nothing to wait for"},
        {"<<Fade>>\n<<wait>>\n<<wait 1>>\n", true, "", ""},
    };
    for (const Case& c : cases) {
        testing_support::TempDir resources;
        fs::create_directories(resources.path() / "Dialogue");
        std::ofstream(resources.path() / "Dialogue" / "Probe.yarn") << "title: A\n---\n" << c.body << "===\n";
        const platform::DialogueSetup setup{"Probe", {"Dialogue"}, {{"Fade"}, {"Shake"}}};
        testing_support::TestEngine test(resources.path());
        std::string error;
        test.engine->RegisterScreen("Probe", [&](platform::Node& root) {
            auto& runner = root.AddComponent<platform::DialogueRunner>(*test.engine, setup);
            if (c.fadeHandsBackItsSequence)
                runner.AddOperation("Fade", std::function<platform::RunningSequence()>([] { return platform::RunningSequence(); }));
            else
                runner.AddOperation("Fade", std::function<void()>([] {}));
            try {
                runner.RequireOperations();
            } catch (const platform::ContentError& e) {
                error = e.what();
            }
        });
        test.engine->LoadScreen("Probe");
        test.Frames(1);
        if (!*c.where) {
            EXPECT_EQ(error, "") << c.body;
            continue;
        }
        EXPECT_NE(error.find(c.where), std::string::npos) << c.body << ": " << error;
        EXPECT_NE(error.find(c.what), std::string::npos) << c.body << ": " << error;
    }
}

}  // namespace
}  // namespace story

/*
 * Runs a full game inside one test and drives it as a player would, with nodes addressed by path.
 * Construction does the optional preparation and the start-up; after that the helpers tap, load
 * screens and read texts, each letting a few frames pass where the game has to react. Game state
 * is reached through the global instances that start-up creates.
 */
#pragma once

#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/StartScreen.h"
#include "platform/Button.h"
#include "platform/ScriptRunner.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "support/FixedSaveClock.h"
#include "support/StartGame.h"
#include "support/TestEngine.h"

namespace title::test {

// The whole game started as the program starts it, up to the title screen. `beforeStart` runs
// before anything is built (to place a save file in the data directory).
struct GameFixture {
    explicit GameFixture(const std::function<void(const std::filesystem::path& dataDir)>& beforeStart = {}) {
        // The data directory already exists here, because members are constructed before the
        // constructor's body runs.
        if (beforeStart) beforeStart(test.data.path());
        testing_support::StartGameToTitle(test, [this] { state::GameData::instanceGD->clock = &clock; });
    }

    platform::Node& Node(const std::string& path) {
        platform::Node* node = runner.FindNode(path);
        if (!node) node = test.engine->ScreenRoot().Find(path, true);
        if (!node) ADD_FAILURE() << "no node " << path;
        return *node;
    }
    std::string TextOf(const std::string& path) { return Node(path).GetComponent<platform::Text>()->text; }
    bool Interactable(const std::string& path) { return Node(path).GetComponent<platform::Button>()->interactable; }
    void Tap(const std::string& path) {
        runner.Tap(Node(path));
        // The frame lets the tap take effect before the next check.
        test.Frames(1);
    }
    void Load(const std::string& screen) {
        test.engine->LoadScreen(screen);
        test.Frames(2);
    }
    const std::string& Screen() { return test.engine->CurrentScreen(); }
    state::GameData& gameData() { return *state::GameData::instanceGD; }
    state::PlayerData& playerData() { return *state::PlayerData::instancePD; }
    std::filesystem::path SaveFilePath() { return test.data.path() / "ZiDorWorks.rerad.savedata.json"; }

    testing_support::TestEngine test;
    testing_support::FixedSaveClock clock{2024, 5, 1, 18, 30};
    std::ostringstream scriptOutput;
    // Must stay below test and scriptOutput: members are constructed in declaration order, and the
    // runner is built from both.
    platform::ScriptRunner runner{*test.engine, scriptOutput};
};

}  // namespace title::test

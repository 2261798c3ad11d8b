#pragma once

#include "battle/BattleManager.h"
#include "platform/Node.h"
#include "state/PlayerData.h"
#include "support/StartGame.h"
#include "support/TestEngine.h"

namespace testing_support {

// The game started to the title, then a new run's battle against `monster` in 草原, one frame
// in: its manager, or null when the screen has none.
inline battle::BattleManager* OpenBattle(TestEngine& test, int monster = 1) {
    StartGameToTitle(test);
    auto& run = *state::PlayerData::instancePD;
    run.NewGameData();
    run.id = monster;
    run.dungeonName = "Sougen";
    test.engine->LoadScreen("Battle");
    test.Frames(1);
    return test.engine->ScreenRoot().GetComponentInChildren<battle::BattleManager>();
}

}  // namespace testing_support

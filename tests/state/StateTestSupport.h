#pragma once

#include "content/ContentServices.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "state/StateServices.h"
#include "support/TestEngine.h"

namespace state::test {

// The project's content tables and the two state services, started as the game starts them.
struct StateServicesFixture {
    StateServicesFixture() {
        content::AddContentServices(test.engine->PersistentRoot());
        AddStateServices(test.engine->PersistentRoot());
        test.Frames(1);
    }
    GameData& gameData() { return *GameData::instanceGD; }
    PlayerData& playerData() { return *PlayerData::instancePD; }

    testing_support::TestEngine test;
};

}  // namespace state::test

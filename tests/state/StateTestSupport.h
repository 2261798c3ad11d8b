#pragma once

#include <functional>

#include "content/ContentServices.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "state/SaveClock.h"
#include "state/StateServices.h"
#include "support/FixedSaveClock.h"
#include "support/TestEngine.h"

namespace state::test {

using FixedClock = testing_support::FixedSaveClock;

// The project's content tables and the two state services, started as the game starts them.
// `beforeStart` runs once the services exist, before their set-up reads the save file.
struct StateServicesFixture {
    explicit StateServicesFixture(const std::function<void(StateServicesFixture&)>& beforeStart = {}) {
        content::AddContentServices(test.engine->PersistentRoot());
        AddStateServices(test.engine->PersistentRoot());
        GameData::instanceGD->clock = &clock;
        if (beforeStart) beforeStart(*this);
        test.Frames(1);
    }
    GameData& gameData() { return *GameData::instanceGD; }
    PlayerData& playerData() { return *PlayerData::instancePD; }
    std::filesystem::path SaveFilePath() { return test.data.path() / "ZiDorWorks.rerad.savedata.json"; }

    testing_support::TestEngine test;
    FixedClock clock{2024, 3, 3, 9, 5};
};

}  // namespace state::test

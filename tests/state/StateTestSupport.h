#pragma once

#include <ctime>
#include <functional>

#include "content/ContentServices.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "state/SaveClock.h"
#include "state/StateServices.h"
#include "support/TestEngine.h"

namespace state::test {

// A clock that always shows the moment a test sets.
class FixedClock : public SaveClock {
public:
    FixedClock(int year, int month, int day, int hour, int minute) {
        moment.tm_year = year - 1900;
        moment.tm_mon = month - 1;
        moment.tm_mday = day;
        moment.tm_hour = hour;
        moment.tm_min = minute;
    }
    std::tm LocalNow() const override { return moment; }
    std::tm moment{};
};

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

#pragma once

#include "audio/AudioServices.h"
#include "content/ContentServices.h"
#include "state/PlayerData.h"
#include "state/StateServices.h"
#include "support/TestEngine.h"

namespace testing_support {

// The tables, the run state and the audio players on the headless backend, with a new run
// whose deck and repository are empty: panels under test get exactly the cards a test adds.
inline state::PlayerData& StartRunWithEmptyDeck(TestEngine& test) {
    content::AddContentServices(test.engine->PersistentRoot());
    state::AddStateServices(test.engine->PersistentRoot());
    audio::AddAudioServices(test.engine->PersistentRoot());
    test.Frames(1);
    auto& run = *state::PlayerData::instancePD;
    run.NewGameData();
    run.battleDeck.clear();
    run.repositoryList.clear();
    run.DeckCostCheck();
    return run;
}

}  // namespace testing_support

#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "app/StartScreen.h"
#include "support/TestEngine.h"

namespace testing_support {

// The whole game started as the program starts it: the first screen brings up the services,
// the support purchase connects and the title screen opens about 2 s later. `onServices`
// runs once the services exist, before the title (to set a clock, for example).
inline void StartGameToTitle(TestEngine& test, const std::function<void()>& onServices = {}) {
    app::RegisterStartScreen(*test.engine);
    test.engine->LoadScreen("Start");
    test.Frames(1);
    if (onServices) onServices();
    for (int frame = 0; frame < 5 * 60 && test.engine->CurrentScreen() != "Title"; ++frame) test.Frames(1);
    if (test.engine->CurrentScreen() != "Title") ADD_FAILURE() << "the title screen did not open within 5 s";
    test.Frames(1);
}

}  // namespace testing_support

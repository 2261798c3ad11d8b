// Cost of headless waiting: one minute of game time on a screen, advanced 0.1 s at a time as
// the autoplay bot does, stepping every frame (skip 0) or passing over idle frames (skip 1).
// "gameSeconds" is game time played per second; the ratio of the two times is what the jump
// saves on that screen. The title and the base camp wait for a tap; the battle plays itself
// (every ready card, then attack, a new battle when one ends), so its clips keep most frames.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "BenchEngine.h"
#include "battle/BattleManager.h"
#include "battle/BattleResultPanel.h"
#include "platform/Engine.h"
#include "state/PlayerData.h"

namespace {

const char* const kScreens[] = {"Title", "Menu", "Battle"};

std::unique_ptr<platform::Engine> EngineOn(const std::string& screen) {
    auto engine = bench::EngineAtTitle("rerad-clock-bench");
    auto& run = *state::PlayerData::instancePD;
    run.NewGameData();
    run.eventKey.clear();
    run.id = 0;
    run.dungeonName = "Sougen";
    if (screen != "Title") engine->LoadScreen(screen);
    engine->Advance(0.5);
    if (engine->CurrentScreen() != screen) throw std::runtime_error(screen + " did not open");
    return engine;
}

// Plays the battle's part of a player, so that it goes on turn after turn.
void PlayTurn(platform::Engine& engine) {
    auto* battle = engine.ScreenRoot().GetComponentInChildren<battle::BattleManager>();
    if (!battle || engine.IsLeavingScreen()) return;
    if (battle->gameOverPanel->activeSelf() || battle->battleResultPanel->node().activeSelf()) {
        state::PlayerData::instancePD->NewGameData();
        engine.LoadScreen("Battle");
        return;
    }
    if (battle->selectPhase && battle->buttonArea->activeSelf()) {
        battle->AllSelect();
        battle->AttackStart();
    }
}

void BM_WaitOnScreen(benchmark::State& state) {
    const std::string screen = kScreens[state.range(0)];
    auto engine = EngineOn(screen);
    engine->SetSkipIdleFrames(state.range(1) != 0);
    state.SetLabel(screen);
    uint64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = engine->FrameCount();
        for (int tenth = 0; tenth < 600; ++tenth) {
            engine->Advance(0.1);
            if (screen == "Battle") PlayTurn(*engine);
        }
        frames += engine->FrameCount() - before;
    }
    state.counters["gameSeconds"] = benchmark::Counter(static_cast<double>(frames) / 60, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WaitOnScreen)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"screen", "skip"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

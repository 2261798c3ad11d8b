// Cost of walking a floor on the real headless field screen, frame by frame at 60 frames a
// second with every wait (the step, the advance of the rows, the event panels).
//
// The walker steps on open ground where it can, then on buffs, traps, treasure and events
// (closing each panel as it opens and skipping each scene), and on a monster or an escape only when nothing else is in
// reach; a battle or a return is left at once and the field entered again where the run stands.
// One iteration walks one lap of 草原 1F (16 steps). "ms_per_step" is the time of one step, from
// the choice to the rows advanced and waiting again, in milliseconds (the library prints it with
// an "s" after it, as it does every inverted rate).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchEngine.h"
#include "cards/TreasureInfoPanel.h"
#include "field/FieldCard.h"
#include "field/FieldInfoPanel.h"
#include "field/MapManager.h"
#include "field/MoveManager.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/dialogue/DialogueRunner.h"
#include "state/PlayerData.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrameLimit = 60 * 60;

std::unique_ptr<platform::Engine> StartedEngine() {
    auto engine = bench::EngineAtTitle("rerad-field-bench");
    auto& run = *state::PlayerData::instancePD;
    run.NewGameData();
    run.eventKey.clear();
    run.dungeonName = "Sougen";
    run.dungeonFloor = 1;
    run.PlayerPosX(2);
    run.playerPosY = 0;
    return engine;
}

// The field of the current screen once it waits for a choice, entering it again if a step led away.
field::MoveManager& WaitForChoice(platform::Engine& engine) {
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        if (engine.CurrentScreen() != "Field") {
            auto& run = *state::PlayerData::instancePD;
            run.dungeonFloor = 1;
            run.hp = run.maxHP;
            run.eventKey.clear();
            engine.LoadScreen("Field");
        } else if (auto* field = engine.ScreenRoot().GetComponent<field::MoveManager>()) {
            if (field->WaitingForChoice()) return *field;
            if (field->dialogue->IsDialogueRunning()) field->dialogue->Skip();
            if (field->fieldInfoPanel->node().activeSelf()) field->fieldInfoPanel->ShowInventory();
            if (field->treasureInfoPanel->node().activeSelf()) field->treasureInfoPanel->RepositoryIn();
        }
        engine.Frame(kFrame);
    }
    std::abort();  // the field never waited for a choice: the benchmark would measure nothing
}

int Preference(int fieldType) {
    switch (fieldType) {
        case field::kEmpty: return 0;
        case field::kBuff:
        case field::kTrap:
        case field::kTreasure:
        case field::kEvent: return 1;
        case field::kMonster: return 2;
        case field::kEscape: return 3;
        default: return 4;
    }
}

void Step(field::MoveManager& field) {
    field::FieldCard* best = nullptr;
    for (const auto& child : field.fieldCards[0]->children()) {
        auto* card = child->IsDestroyed() ? nullptr : child->GetComponent<field::FieldCard>();
        if (!card || !card->Clickable()) continue;
        if (!best || Preference(card->fieldTypeNum) < Preference(best->fieldTypeNum)) best = card;
    }
    if (best) best->Move();
}

void BM_FieldFloor(benchmark::State& state) {
    auto engine = StartedEngine();
    int64_t steps = 0;
    for (auto _ : state) {
        const int rows = WaitForChoice(*engine).mapManager->h + 1;
        for (int i = 0; i < rows; ++i) {
            Step(WaitForChoice(*engine));
            ++steps;
        }
    }
    state.SetItemsProcessed(steps);
    state.counters["ms_per_step"] =
        benchmark::Counter(static_cast<double>(steps) / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FieldFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

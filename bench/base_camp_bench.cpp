// The repository panel with a hoarder's repository of 1,000 cards of every kind: opening it,
// switching tabs and each sort order, and a frame with the panel open and idle. Each result
// also reads as "frame60", its share of one 60 Hz frame (1.0 is the whole 16.7 ms budget).
// Each step ends with the frame it happens in, which also clears away the tiles it replaced.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "BenchEngine.h"
#include "base/RepositoryPanel.h"
#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/FieldItemCardDatabase.h"
#include "content/MonsterCardDatabase.h"
#include "content/ObjectExtension.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "state/PlayerData.h"

namespace {

constexpr int kRepository = 1000;
constexpr float kFrame = 1.0f / 60;

template <typename Table>
void Hoard(state::PlayerData& run, const Table* table, int count) {
    for (int i = 0; i < count; ++i) {
        auto card = content::ObjectExtension::DeepClone(table->cards[static_cast<std::size_t>(i * 7) % table->cards.size()]);
        run.repositoryList.push_back(std::move(card));
    }
}

struct Camp {
    std::unique_ptr<platform::Engine> engine;
    base::RepositoryPanel* panel = nullptr;

    Camp() {
        engine = bench::EngineAtTitle("rerad-base-camp-bench");
        auto& run = *state::PlayerData::instancePD;
        run.NewGameData();
        run.eventKey.clear();
        run.repositoryList.clear();
        Hoard(run, content::ActionCardDatabase::instance, kRepository / 5);
        Hoard(run, content::AxeCardDatabase::instance, kRepository / 10);
        Hoard(run, content::MonsterCardDatabase::instance, kRepository * 2 / 5);
        Hoard(run, content::BattleItemCardDatabase::instance, kRepository / 10);
        Hoard(run, content::FieldItemCardDatabase::instance, kRepository / 5);
        engine->LoadScreen("Menu");
        for (int i = 0; i < 3; ++i) engine->Frame(kFrame);
        if (engine->CurrentScreen() != "Menu") throw std::runtime_error("the base camp did not open");
        panel = engine->ScreenRoot().GetComponentInChildren<base::RepositoryPanel>(true);
        panel->container->SetActive(true);
        engine->Frame(kFrame);
    }
};

void ShareOfFrame(benchmark::State& state) {
    state.counters["frame60"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_OpenRepository(benchmark::State& state) {
    Camp camp;
    for (auto _ : state) {
        camp.panel->container->SetActive(false);
        camp.panel->container->SetActive(true);
        camp.engine->Frame(kFrame);
    }
    ShareOfFrame(state);
}
BENCHMARK(BM_OpenRepository)->Unit(benchmark::kMillisecond);

void BM_SwitchTab(benchmark::State& state) {
    Camp camp;
    int tab = 0;
    for (auto _ : state) {
        camp.panel->LoadRepositoryButton(tab++ % base::RepositoryPanel::kTabs);
        camp.engine->Frame(kFrame);
    }
    ShareOfFrame(state);
}
BENCHMARK(BM_SwitchTab)->Unit(benchmark::kMillisecond);

void BM_SortOrder(benchmark::State& state) {
    Camp camp;
    const int order = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // From another order each time, so every pass really re-sorts.
        camp.panel->SortRepositoryButton((order + 1) % base::RepositoryPanel::kSorts);
        camp.engine->Frame(kFrame);
        camp.panel->SortRepositoryButton(order);
        camp.engine->Frame(kFrame);
    }
    state.counters["frame60"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2 / 60.0,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SortOrder)->DenseRange(0, base::RepositoryPanel::kSorts - 1)->Unit(benchmark::kMillisecond);

// A frame with the panel open and nothing happening, against one with it closed.
void BM_IdleFrame(benchmark::State& state) {
    Camp camp;
    camp.panel->container->SetActive(state.range(0) != 0);
    for (auto _ : state) camp.engine->Frame(kFrame);
    ShareOfFrame(state);
}
BENCHMARK(BM_IdleFrame)->Arg(0)->Arg(1)->ArgNames({"open"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

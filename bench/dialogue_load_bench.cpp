// Start-up cost of the dialogue: every screen's scripts read, parsed and checked against the
// operations the screen registers, as each screen's runner does when the screen loads.
// "of_budget" is the time of one load as a share of the 5 ms it may take (below 1 is within;
// the library prints it with an "s" after it, as it does every inverted rate).

#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "content/ScreenDialogues.h"
#include "platform/ContentError.h"
#include "platform/dialogue/DialogueScript.h"

namespace {

void BM_LoadAllDialogueScripts(benchmark::State& state) {
    const std::string root = bench::ResourcesRoot().string();
    std::size_t nodes = 0;
    for (auto _ : state) {
        nodes = 0;
        try {
            for (const auto* setup : content::AllDialogues()) nodes += platform::LoadDialogueScripts(root, *setup).nodes.size();
        } catch (const platform::ContentError& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    constexpr double kBudgetSeconds = 0.005;
    state.counters["of_budget"] =
        benchmark::Counter(kBudgetSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_LoadAllDialogueScripts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

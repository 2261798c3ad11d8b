// Start-up cost of the content tables: all eight read from resources/ and built into records,
// as CsvReader does once before the title screen.

#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/CsvReader.h"
#include "content/FieldItemCardDatabase.h"
#include "content/MonsterCardDatabase.h"
#include "content/MonsterDatabase.h"
#include "content/OptionDatabase.h"
#include "content/TableError.h"
#include "content/TalkDatabase.h"
#include "platform/Resources.h"

namespace {

// Times only the loading: the tables, the reader and the resources are set up once before the
// loop, so each pass measures a single LoadAll over the same table objects. The row total is taken
// after the loop and feeds the counters.
void BM_LoadAllContentTables(benchmark::State& state) {
    content::OptionDatabase options;
    content::MonsterDatabase monsters;
    content::MonsterCardDatabase monsterCards;
    content::BattleItemCardDatabase battleItemCards;
    content::FieldItemCardDatabase fieldItemCards;
    content::ActionCardDatabase actionCards;
    content::AxeCardDatabase axeCards;
    content::TalkDatabase talks;
    options.Awake();  // cards find their crystals through the claimed instance
    // The reader is given the addresses of these locals, so they are declared first and outlive
    // it.
    content::CsvReader reader({&options, &monsters, &monsterCards, &battleItemCards, &fieldItemCards, &actionCards,
                               &axeCards, &talks});
    const platform::Resources resources(bench::ResourcesRoot());

    for (auto _ : state) {
        try {
            reader.LoadAll(resources);
        } catch (const content::TableError& error) {
            // The return matters: after SkipWithError the loop must not go on, and no counters are
            // reported for a failed load.
            state.SkipWithError(error.what());
            return;
        }
        benchmark::DoNotOptimize(talks.talk.data());
    }
    const auto rows = options.options.size() + monsters.monsters.size() + monsterCards.cards.size() +
                      battleItemCards.cards.size() + fieldItemCards.cards.size() + actionCards.cards.size() +
                      axeCards.cards.size() + talks.talk.size();
    state.counters["rows"] = static_cast<double>(rows);
    // The library multiplies this value by the iterations before dividing by the time: 2,000 rows
    // over 100 passes in 0.5 s reads as 400,000 rows/s.
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_LoadAllContentTables)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

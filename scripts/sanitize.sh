#!/usr/bin/env bash
# The sanitized build (clang, AddressSanitizer + UndefinedBehaviorSanitizer, libFuzzer targets)
# and what runs under it. Any report, leak or fault fails the run.
# Usage: scripts/sanitize.sh [check|soak|fuzz-long]
#   check      (default) the unit tests, a short soak of the bot, each fuzz target for 20 s
#   soak       1,000 expeditions, with the resident size at expedition 10 and at the end
#   fuzz-long  each fuzz target for 10 minutes
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-sanitize
jobs=${JOBS:-$(nproc)}
# Line tables are all a sanitizer's report needs to name files and lines; full debug information
# only makes the objects and the links several times larger.
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRERAD_FUZZ=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" >/dev/null
# What runs here: the game, the tests and the tools they run, the fuzz targets. The benchmarks
# are left to the plain build, which keeps them compiling.
targets=(rerad rerad_tests content_check balance_battles autoplay)
for source in fuzz/fuzz_*.cpp; do
    name=${source##*/}
    targets+=("${name%.cpp}")
done
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitize/lsan.supp
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# Each target mutates a scratch copy, so the kept seeds stay as they are.
fuzz() {
    local seconds=$1 status=0 target
    local -a names=() scratches=() pids=()
    # The targets run side by side: each has its time on the clock, so the whole takes one slot's
    # time, and a machine with fewer cores simply tries fewer inputs.
    for target in "$build"/fuzz/fuzz_*; do
        local name=${target##*/fuzz_} scratch
        scratch=$(mktemp -d)
        mkdir "$scratch/corpus"
        cp -r "fuzz/corpus/$name/." "$scratch/corpus/"
        (cd "$scratch" && "$OLDPWD/$target" corpus -max_total_time="$seconds" -print_final_stats=1 >log 2>&1) &
        names+=("$name") scratches+=("$scratch") pids+=($!)
    done
    for i in "${!pids[@]}"; do
        local log=${scratches[$i]}/log
        if wait "${pids[$i]}"; then
            echo "fuzz ${names[$i]} for ${seconds}s: $(grep -E '^stat::(number_of_executed_units|average_exec_per_sec)|^#[0-9]+[[:space:]]+DONE' "$log" | tr -s ' ' | tr '\n' ' ')"
            rm -rf "${scratches[$i]}"
        else
            # The crashing input is kept beside the report, to become a seed once fixed.
            tail -n 60 "$log" >&2
            echo "fuzz ${names[$i]} failed; its input and log are in ${scratches[$i]}" >&2
            status=1
        fi
    done
    return "$status"
}

# SDL loads Mesa's GL driver to probe the GPU and unloads it at SDL_Quit, before the leak check:
# what the driver's globals still held then shows as leaks from an unnamed module, which no
# suppression can match. Loaded from the start, the driver stays until exit and its memory
# stays reachable.
mesa_driver() {
    local dir=/usr/lib/$(gcc -print-multiarch) found=()
    for lib in libGLX_mesa.so.0 dri/swrast_dri.so; do [ -e "$dir/$lib" ] && found+=("$dir/$lib"); done
    (IFS=:; echo "${found[*]}")
}

autoplay=$build/tools/autoplay/autoplay
mode=${1:-check}
case "$mode" in
    check)
        # The replayed whole game (two games in a row, over ten minutes under the sanitizers)
        # runs in the plain suite; here the recording and playback are covered by the replayed
        # first floor, and the whole game by autoplay.clears_the_game.
        LD_PRELOAD=$(mesa_driver) ctest --test-dir "$build" --output-on-failure -j"$jobs" -E '^autoplay\.replays_the_whole_game$'
        if [ -x "$autoplay" ]; then
            # A short soak: four seeds side by side, five expeditions each.
            pids=()
            for seed in 1 2 3 4; do "$autoplay" --seed "$seed" --expeditions 5 >/dev/null 2>&1 & pids+=($!); done
            for pid in "${pids[@]}"; do wait "$pid" || { echo "the soak found a fault (autoplay --seed N --expeditions 5 shows it)" >&2; exit 1; }; done
            echo "soak: 4 seeds × 5 expeditions, no fault"
        fi
        fuzz 20
        ;;
    soak)
        "$autoplay" --seed 1 --expeditions 1000 --report-memory
        ;;
    fuzz-long)
        fuzz 600
        ;;
    *) echo "usage: scripts/sanitize.sh [check|soak|fuzz-long]" >&2; exit 2 ;;
esac

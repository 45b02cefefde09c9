// A whole game played on the wheel without a window: the simulator's bot
// plays five Relaxed levels (or an Arcade game to its end or level five),
// every frame of the rules run and nothing drawn. Next to the drawn wheel
// frame, it shows how little of a frame's cost is the rules.
#include "SimGame.h"

#include <benchmark/benchmark.h>

namespace {

void SimulatedGame(benchmark::State& state) {
    SimSettings settings;
    settings.arcade = state.range(0) != 0;
    settings.levels = 5;
    uint32_t seed = 1;
    int levels = 0;
    for (auto _ : state) {
        SimGame game(settings, seed++);
        game.Play();
        levels += static_cast<int>(game.GetLevels().size());
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["levels"] =
        benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(SimulatedGame)->Arg(0)->Arg(1)->ArgNames({"arcade"})->Unit(benchmark::kMillisecond);

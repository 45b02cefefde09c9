// The group search on a full six-by-six grid, and a full move search: every
// ring turned and every segment slid by each of its six steps, each tried on
// the scratch grid and searched for groups, as move acceptance and the hint
// search do.
#include "PieChunk.h"
#include "Wheel.h"
#include "core/GameRandom.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

class SearchWheel : public Wheel {
public:
    SearchWheel() : Wheel(nullptr) {}
    void StartGame(bool allowAnyMove, bool slide, ScoreWidget* score) override {
        SetUp(6, 6, allowAnyMove, true, 1, slide, true, 3, score);
    }
    // Everyday colours only, as in the first levels.
    PieChunk* CreateBlock() override { return new PieChunk(GameRandom::Below(7)); }
};

void FindMatchGroupsFull(benchmark::State& state) {
    GameRandom::Seed(3);
    SearchWheel wheel;
    wheel.StartGame(false, false, nullptr);
    size_t found = 0;
    for (auto _ : state) {
        const MatchGroupList groups = wheel.FindMatchGroups(wheel.m_cells, 6, 6, 3);
        found += groups.size();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(FindMatchGroupsFull)->Unit(benchmark::kMicrosecond);

void MoveSearch72(benchmark::State& state) {
    GameRandom::Seed(3);
    SearchWheel wheel;
    wheel.StartGame(false, false, nullptr);
    int moves = 0;
    for (auto _ : state) {
        moves = 0;
        for (int line = 0; line < 6; ++line)
            for (int k = 0; k < 6; ++k) {
                std::memcpy(wheel.m_scratch, wheel.m_cells, sizeof wheel.m_scratch);
                Wheel::RingShift(k, line, 6, wheel.m_scratch);
                moves += !wheel.FindMatchGroups(wheel.m_scratch, 6, 6, 3).empty();
                std::memcpy(wheel.m_scratch, wheel.m_cells, sizeof wheel.m_scratch);
                Wheel::SegmentShift(false, k, line, 6, 6, wheel.m_scratch);
                moves += !wheel.FindMatchGroups(wheel.m_scratch, 6, 6, 3).empty();
            }
        benchmark::DoNotOptimize(moves);
    }
    state.counters["matching shifts"] = moves;
}
BENCHMARK(MoveSearch72)->Unit(benchmark::kMicrosecond);

} // namespace

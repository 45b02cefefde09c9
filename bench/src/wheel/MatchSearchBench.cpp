// The group search on a full six-by-six grid, and the game's full move
// search: every ring turned and every segment slid by each of its six steps,
// each tried on the scratch grid and searched for groups, as the hint and the
// lost test do.
#include "BWheel.h"
#include "PieChunk.h"
#include "RecordingOwner.h"
#include "Wheel.h"
#include "core/GameRandom.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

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

// A relaxed wheel of the first level dealt at rest (without the drop-in).
class DealtWheel : public BWheel {
public:
    explicit DealtWheel(WheelOwner* owner) : BWheel(owner) {}
    void StartGame(bool allowAnyMove, bool slide, ScoreWidget* score) override {
        SetUp(6, 6, allowAnyMove, true, 1, slide, true, 3, score);
    }
};

// The game's own move search (as the hint and the lost test call it) on a
// relaxed wheel of the first level: 72 shifts, each tried and searched.
void MoveSearch72(benchmark::State& state) {
    GameRandom::Seed(3);
    RecordingOwner owner;
    DealtWheel wheel(&owner);
    wheel.StartGame(false, false, nullptr);
    std::vector<Move> moves;
    for (auto _ : state) {
        moves.clear();
        wheel.FindMoves(moves);
        benchmark::DoNotOptimize(moves.data());
    }
    state.counters["moves"] = static_cast<double>(moves.size());
}
BENCHMARK(MoveSearch72)->Unit(benchmark::kMicrosecond);

} // namespace

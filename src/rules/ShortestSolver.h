#pragma once
// Finds a shortest solution and proves it one.
//
// A breadth-first search from the start and one from the goal grow layer by
// layer in one table of wheels, always the side whose last layer is smaller;
// the goal's side needs no moves of its own, as every move's inverse is a
// move too. When a new layer reaches a wheel the other side reached, the
// shortest such meeting is a shortest solution.
//
// When the table is full, the stored layers stay as they are and the search
// goes on depth-first from the smaller last layer, one move deeper each
// round, looking every wheel up in the other side's layers. A lower bound
// (LowerBound) cuts branches that cannot reach those layers in the moves
// left, and wheels that the diving side reached sooner are skipped. Each
// round proves that there is no solution one move longer (or, as in
// iterative deepening, several: when every cut passed its allowance by two
// or more, the next round is skipped), so the first meeting is again a
// shortest solution.
#include "Layout.h"
#include "LowerBound.h"
#include "PackedWheel.h"
#include "SolveLimits.h"
#include "SolveResult.h"
#include "StateTable.h"
#include "WheelCodec.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

class ShortestSolver {
public:
    ShortestSolver(const Layout& start, const Layout& goal, const SolveLimits& limits);

    SolveResult Run();

private:
    using Side = StateTable::Side;
    enum class Layer { Done, Full, OutOfTime };

    Layer Expand(Side side);
    Layer WalkLayer(Side side, std::size_t& added);
    void NoteMeeting(const PackedWheel& wheel, int length);
    SolveResult Dive();
    bool DiveRound();
    // Tries every move from a wheel `made` moves into the dive; slides and
    // turns are the wheel's parts of the lower bound.
    bool DiveFrom(const PackedWheel& wheel, int made, const WheelMove* last, int slides, int turns);
    std::vector<WheelMove> MeetingPath() const;
    SolveResult Finish(SolveResult::Outcome outcome, int lowerBound) const;
    SolveResult Solved(const std::vector<WheelMove>& moves) const;
    double Elapsed() const;
    bool TimeUp() const;
    void Report(const std::string& line) const;
    int Completed() const { return m_depth[0] + m_depth[1]; }
    static Side Other(Side side) {
        return side == StateTable::FromStart ? StateTable::FromGoal : StateTable::FromStart;
    }

    Layout m_start, m_goal;
    SolveLimits m_limits;
    WheelCodec m_codec;
    StateTable m_table;
    LowerBound m_toStart, m_toGoal;
    std::chrono::steady_clock::time_point m_began;
    int m_depth[2] = {0, 0};            // layers complete on each side
    std::size_t m_frontier[2] = {1, 1}; // wheels in each side's last layer
    double m_growth[2] = {1.0, 1.0};    // last layer over the one before
    bool m_tableFull = false;
    int m_meetLength = -1; // the shortest meeting found
    PackedWheel m_meet;

    // The depth-first phase.
    Side m_diver = StateTable::FromStart;
    int m_reach = 0;               // moves from the last layer this round
    PackedWheel m_diveFrom;        // the last-layer wheel of the current dive
    std::vector<WheelMove> m_dive; // the moves made from it
    static constexpr int kNoExcess = 1 << 20;
    int m_leastExcess = kNoExcess; // the least a cut branch's bound passed its allowance
    bool m_stopped = false;
    std::uint64_t m_nodes = 0;
};

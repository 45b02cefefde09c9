/*
 * Replays the move list from the start to get the wheels at both ends of a stretch, lets a fresh
 * bounded search join them and splices its answer in. Lengths grow from two up to the window, and
 * a success sends the scan back to two. Each splice keeps both end wheels, so the moves after it
 * still apply.
 */
#include "PathShortener.h"

#include "ShortestSolver.h"

PathShortener::PathShortener(const Layout& start, const SolveLimits& stretchLimits)
    : m_start(start), m_limits(stretchLimits) {}

std::vector<WheelMove> PathShortener::Shorten(std::vector<WheelMove> moves, int window) const {
    for (int length = 2; length <= window; ++length) {
        bool shorter = false;
        for (int from = 0; from + length <= static_cast<int>(moves.size()); ++from)
            shorter = ShortenStretch(moves, from, length) || shorter;
        // A change can open shorter stretches before it: look again.
        if (shorter)
            length = 1;
    }
    return moves;
}

bool PathShortener::ShortenStretch(std::vector<WheelMove>& moves, int from, int length) const {
    SolveLimits limits = m_limits;
    // One below the stretch's length, so each replacement drops at least one move and the restarts
    // must come to an end.
    limits.maxLength = length - 1;
    ShortestSolver solver(After(moves, from), After(moves, from + length), limits);
    const SolveResult result = solver.Run();
    if (result.outcome != SolveResult::Solved)
        return false;
    moves.erase(moves.begin() + from, moves.begin() + from + length);
    moves.insert(moves.begin() + from, result.moves.begin(), result.moves.end());
    return true;
}

Layout PathShortener::After(const std::vector<WheelMove>& moves, int count) const {
    Layout layout = m_start;
    for (int i = 0; i < count; ++i)
        moves[i].ApplyTo(layout);
    return layout;
}

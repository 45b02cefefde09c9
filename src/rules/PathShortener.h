#pragma once
// Tightens a solution that a heuristic search found: every stretch of a few
// moves is handed to ShortestSolver, which replaces it by a shorter way
// between the same two wheels where there is one, until no stretch of up to
// `window` moves can be shortened.
#include "Layout.h"
#include "SolveLimits.h"
#include "WheelMove.h"

#include <vector>

class PathShortener {
public:
    // Each stretch's search runs within these limits (its maxLength is set
    // here); one that runs out leaves its stretch as it is.
    PathShortener(const Layout& start, const SolveLimits& stretchLimits);

    std::vector<WheelMove> Shorten(std::vector<WheelMove> moves, int window) const;

private:
    // Replaces moves[from, from + length) by a shorter way when one is found.
    bool ShortenStretch(std::vector<WheelMove>& moves, int from, int length) const;
    Layout After(const std::vector<WheelMove>& moves, int count) const;

    Layout m_start;
    SolveLimits m_limits;
};

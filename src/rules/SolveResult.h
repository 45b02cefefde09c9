#pragma once
// How a shortest-solution search ended.
#include "WheelMove.h"

#include <string>
#include <vector>

struct SolveResult {
    enum Outcome {
        Solved,      // moves is a shortest solution
        NoneWithin,  // no solution of SolveLimits::maxLength moves or fewer
        OutOfTime,   // stopped: no solution shorter than lowerBound
        Unsolvable,  // the layouts hold different colours
        Unsupported, // the wheel is too large to pack
    };
    Outcome outcome = Unsupported;
    std::vector<WheelMove> moves;
    int lowerBound = 0;     // every solution has at least this many moves
    bool tableFull = false; // the memory limit stopped the stored layers
    double seconds = 0.0;
};

#pragma once
// One built-in puzzle of Puzzle Mode. Layouts are written as Layout reads
// them, solutions as WheelMove::ParseList reads them.
struct PuzzleRecord {
    int rings, segments;
    int statedMoves; // the figure the puzzle's designer gave
    int moves;       // the shortest solution known: `solution` has this many moves
    bool proven;     // no solution is shorter (an exhaustive search showed it)
    const char* goal;
    const char* start;
    const char* solution;
};

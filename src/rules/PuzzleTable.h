#pragma once
// The built-in puzzles of Puzzle Mode, with the shortest solution known for
// each (see PuzzleRecord; zandrel-solve finds and proves them).
#include "PuzzleRecord.h"

class PuzzleTable {
public:
    static int Count();
    // The puzzle at 0 <= index < Count().
    static const PuzzleRecord& Get(int index);
};

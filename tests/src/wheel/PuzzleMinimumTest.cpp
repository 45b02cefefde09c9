// The moves Puzzle Mode asks for: every built-in puzzle's stored solution,
// played with the wheel's own shifts, reaches the goal with its last move
// and not before, in as many moves as the menu and the summary show, and no
// puzzle asks for more than its designer's figure.
#include "BWheelPuzzle.h"
#include "PuzzleTable.h"
#include "Puzzles.h"
#include "WheelMove.h"

#include <gtest/gtest.h>

namespace {

void Play(const WheelMove& move, BWheelPuzzle& wheel) {
    if (move.kind == WheelMove::Ring)
        Wheel::RingShift(move.amount, move.line, wheel.m_numSegments, wheel.m_cells);
    else
        Wheel::SegmentShift(false, move.amount, move.line, wheel.m_numSegments, wheel.m_numRings,
                            wheel.m_cells);
}

} // namespace

TEST(PuzzleMinimum, EveryStoredSolutionSolvesItsPuzzleWithItsLastMove) {
    InitPuzzles();
    ASSERT_EQ(PuzzleTable::Count(), GetNumPuzzles());
    for (int i = 0; i < GetNumPuzzles(); ++i) {
        const PuzzleRecord& record = PuzzleTable::Get(i);
        std::vector<WheelMove> moves;
        ASSERT_TRUE(WheelMove::ParseList(record.solution, moves)) << i;
        EXPECT_EQ(GetPuzzle(i).moves, static_cast<int>(moves.size())) << i;
        EXPECT_LE(GetPuzzle(i).moves, record.statedMoves) << i;
        BWheelPuzzle wheel(nullptr, false);
        wheel.m_puzzleIndex = i;
        wheel.StartGame(false, false, nullptr);
        for (const WheelMove& move : moves) {
            EXPECT_FALSE(wheel.MatchesGoal()) << i;
            ASSERT_TRUE(move.FitsWheel(wheel.m_numRings, wheel.m_numSegments)) << i;
            Play(move, wheel);
        }
        EXPECT_TRUE(wheel.MatchesGoal()) << i;
    }
}

// The built-in puzzles' stored shortest solutions, and the searches that
// find and prove them.
#include "BeamSearch.h"
#include "Layout.h"
#include "LowerBound.h"
#include "PathShortener.h"
#include "PuzzleTable.h"
#include "ShortestSolver.h"
#include "WheelCodec.h"

#include <gtest/gtest.h>
#include <random>

namespace {

struct Ends {
    Layout start, goal;
};

// A record that does not parse is reported with its index, but the layouts are returned all the
// same.
Ends Load(int index) {
    const PuzzleRecord& p = PuzzleTable::Get(index);
    Ends ends;
    EXPECT_TRUE(Layout::Parse(p.start, p.rings, p.segments, ends.start)) << index;
    EXPECT_TRUE(Layout::Parse(p.goal, p.rings, p.segments, ends.goal)) << index;
    return ends;
}

// The layout is taken by value, so replaying a solution leaves the caller's start untouched.
Layout Played(Layout layout, const std::vector<WheelMove>& moves) {
    for (const WheelMove& move : moves)
        move.ApplyTo(layout);
    return layout;
}

// The defaults, 1 GiB for the table and at most 60 moves, leave room for a plain solve; tests pass
// smaller values to force the other outcomes.
SolveResult Solve(const Layout& start, const Layout& goal, std::size_t bytes = 1u << 30,
                  int maxLength = 60) {
    SolveLimits limits;
    limits.bytes = bytes;
    limits.maxLength = maxLength;
    return ShortestSolver(start, goal, limits).Run();
}

// The puzzles the exact search proves in well under a second each.
const int kQuickPuzzles[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 18, 20, 22};

} // namespace

// Replays each stored solution move by move. The goal is compared before every move, so a solution
// that arrives early, or a puzzle that starts solved, fails.
TEST(PuzzleTableRecords, EachSolutionReachesTheGoalFirstAfterItsLastMove) {
    ASSERT_EQ(PuzzleTable::Count(), 25);
    for (int i = 0; i < PuzzleTable::Count(); ++i) {
        const PuzzleRecord& p = PuzzleTable::Get(i);
        const Ends ends = Load(i);
        std::vector<WheelMove> moves;
        ASSERT_TRUE(WheelMove::ParseList(p.solution, moves)) << i;
        EXPECT_EQ(static_cast<int>(moves.size()), p.moves) << i;
        EXPECT_LE(p.moves, p.statedMoves) << i;
        Layout layout = ends.start;
        for (const WheelMove& move : moves) {
            EXPECT_NE(layout, ends.goal) << i;
            // Checked before the move is applied, since a move outside the wheel's rings and
            // segments must not touch the layout.
            ASSERT_TRUE(move.FitsWheel(p.rings, p.segments)) << i << " " << move.ToText();
            move.ApplyTo(layout);
        }
        EXPECT_EQ(layout, ends.goal) << i;
    }
}

// The length alone would not do: the moves are also replayed to show that they reach the goal, and
// the record must be marked as proven.
TEST(ShortestSolver, ProvesTheStoredMinimumOfTheSmallPuzzles) {
    for (int i : kQuickPuzzles) {
        const Ends ends = Load(i);
        const SolveResult result = Solve(ends.start, ends.goal);
        ASSERT_EQ(result.outcome, SolveResult::Solved) << i;
        EXPECT_EQ(Played(ends.start, result.moves), ends.goal) << i;
        EXPECT_EQ(static_cast<int>(result.moves.size()), PuzzleTable::Get(i).moves) << i;
        EXPECT_TRUE(PuzzleTable::Get(i).proven) << i;
    }
}

TEST(ShortestSolver, ProvesTheSameMinimumByDivingWhenItsTableIsFull) {
    // A few kilobytes hold a layer or two; the dive does the rest, from
    // either end depending on which layer is smaller.
    const struct {
        int puzzle;
        std::size_t bytes;
    } cases[] = {{5, 4096}, {6, 16384}, {9, 16384}, {12, 4096}, {13, 65536}, {16, 65536}};
    for (const auto& c : cases) {
        const Ends ends = Load(c.puzzle);
        // Each move can be undone by one move, so the way back from goal to start has the same
        // minimum length.
        for (bool reversed : {false, true}) {
            const Layout& from = reversed ? ends.goal : ends.start;
            const Layout& to = reversed ? ends.start : ends.goal;
            const int minimum = PuzzleTable::Get(c.puzzle).moves;
            const SolveResult result = Solve(from, to, c.bytes);
            ASSERT_EQ(result.outcome, SolveResult::Solved) << c.puzzle;
            // Shows that the byte limit was really reached; otherwise the case would only repeat
            // the ordinary search.
            EXPECT_TRUE(result.tableFull) << c.puzzle;
            EXPECT_EQ(Played(from, result.moves), to) << c.puzzle;
            EXPECT_EQ(static_cast<int>(result.moves.size()), minimum)
                << c.puzzle << (reversed ? " reversed" : "");
            // Rounds the bound rules out are skipped, but never the last one.
            const SolveResult shorter = Solve(from, to, c.bytes, minimum - 1);
            // With one move fewer than the minimum allowed, the search must come back empty.
            // Having ruled out every length up to minimum - 1, it can report the minimum itself as
            // the lower bound.
            EXPECT_EQ(shorter.outcome, SolveResult::NoneWithin) << c.puzzle;
            EXPECT_EQ(shorter.lowerBound, minimum) << c.puzzle;
        }
    }
}

TEST(ShortestSolver, TellsWhatItCannotSolve) {
    const Ends ends = Load(13);
    const int minimum = PuzzleTable::Get(13).moves;
    // The same answer is expected with a roomy table and with one of 4096 bytes.
    for (std::size_t bytes : {std::size_t{1} << 30, std::size_t{4096}}) {
        const SolveResult shorter = Solve(ends.start, ends.goal, bytes, minimum - 1);
        EXPECT_EQ(shorter.outcome, SolveResult::NoneWithin);
        EXPECT_EQ(shorter.lowerBound, minimum);
    }
    Layout other = ends.goal;
    // Moves only rearrange the cells, so a goal with a different set of colours can never be
    // reached. This must be told apart from finding nothing within the length limit.
    other.Set(0, 0, 9);
    EXPECT_EQ(Solve(ends.start, other).outcome, SolveResult::Unsolvable);
    // Equal ends count as solved with no moves, so an empty list is a valid solution here and not
    // a failure.
    const SolveResult same = Solve(ends.goal, ends.goal);
    EXPECT_EQ(same.outcome, SolveResult::Solved);
    EXPECT_TRUE(same.moves.empty());
}

TEST(LowerBound, NeverExceedsTheTrueDistance) {
    // The fixed seed gives the same walks on every run.
    std::mt19937 random(7);
    for (int puzzle : {11, 13, 18}) {
        const Ends ends = Load(puzzle);
        const WheelCodec codec(ends.start, ends.goal);
        const LowerBound bound(codec, codec.Pack(ends.goal));
        EXPECT_EQ(bound.Of(codec.Pack(ends.goal)), 0);
        for (int walk = 0; walk < 12; ++walk) {
            Layout layout = ends.goal;
            // Walks have 1 to 6 moves: walk 0 makes one, walk 5 makes six, and walk 6 starts again
            // at one.
            for (int step = 0; step <= walk % 6; ++step) {
                const std::vector<WheelMove>& moves = codec.Moves();
                moves[random() % moves.size()].ApplyTo(layout);
            }
            // Random moves may cancel each other, so the number of steps only limits the distance
            // from above; the exact search supplies the true one.
            const SolveResult exact = Solve(layout, ends.goal);
            ASSERT_EQ(exact.outcome, SolveResult::Solved);
            const int h = bound.Of(codec.Pack(layout));
            // A bound above the true distance would let a search discard a shortest solution. The
            // next check adds that it is zero at the goal and nowhere else among these layouts.
            EXPECT_LE(h, static_cast<int>(exact.moves.size())) << layout.ToText();
            EXPECT_EQ(h == 0, exact.moves.empty()) << layout.ToText();
        }
    }
}

// The beam search promises no minimum, so the length is only checked from below, while the replay
// shows that the moves do solve the puzzle.
TEST(BeamSearch, FindsASolutionNoShorterThanTheMinimum) {
    for (int puzzle : {11, 17, 23}) {
        const Ends ends = Load(puzzle);
        const std::vector<WheelMove> moves = BeamSearch(ends.start, ends.goal).Run(500, 40, 0.0);
        ASSERT_FALSE(moves.empty()) << puzzle;
        EXPECT_EQ(Played(ends.start, moves), ends.goal) << puzzle;
        EXPECT_GE(static_cast<int>(moves.size()), PuzzleTable::Get(puzzle).moves) << puzzle;
    }
}

TEST(PathShortener, CutsDetoursDownToTheMinimum) {
    const Ends ends = Load(12);
    std::vector<WheelMove> moves;
    ASSERT_TRUE(WheelMove::ParseList(PuzzleTable::Get(12).solution, moves));
    // A turn and its undoing, and a segment slid round in two steps.
    std::vector<WheelMove> detour = moves;
    // Inserted before the pair at the front, so the offset of 2 counts stored moves; the stored
    // solution needs at least two.
    detour.insert(detour.begin() + 2, {{WheelMove::Ring, 0, 1}, {WheelMove::Ring, 0, 4}});
    detour.insert(detour.begin(), {{WheelMove::Segment, 1, 2}, {WheelMove::Segment, 1, 3}});
    const std::vector<WheelMove> shorter =
        PathShortener(ends.start, SolveLimits()).Shorten(detour, 3);
    EXPECT_EQ(Played(ends.start, shorter), ends.goal);
    // The two inserted pairs made the path four moves longer, and all four must be gone. Only the
    // length is compared, because another solution of the same length is just as good.
    EXPECT_EQ(shorter.size(), moves.size());
}

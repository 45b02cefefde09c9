#pragma once
// Puzzle Mode's fixed set of 25 puzzles (the rules library's PuzzleTable):
// for each, a wheel layout to start from, the goal layout to reach and the
// fewest moves known to solve it; which puzzles are solved, and how solving
// them opens further ones.
#include <functional>

constexpr int gNumPuzzles = 25;
constexpr int NUM_RATINGS = 4;
constexpr int kPuzzleSide = 16;

struct Puzzle {
    int rings = 0, segments = 0;
    int moves = 0; // a shortest solution's count (see PuzzleTable)
    int rating = 0;
    int goal[kPuzzleSide][kPuzzleSide];
    int start[kPuzzleSide][kPuzzleSide];
};

// Builds the records from the built-in table and clears the solved flags.
void InitPuzzles();
const Puzzle& GetPuzzle(int num);
int GetNumPuzzles();
bool IsPuzzleSolved(int i);
bool IsPuzzleUnlocked(int i);
int GetSolvedCount();
// Marks a puzzle solved; unless silent, newly opened puzzles are announced:
// the announcer is told how many (-1 when the whole set is done).
void MarkPuzzleSolved(int i, bool silent);
// Who announces (the game shows the puzzle menu's pop-up); none by default.
void SetPuzzleAnnouncer(std::function<void(int)> announcer);
const char* GetRatingText(int rating);

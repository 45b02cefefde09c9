/*
 * Keeps the puzzles and the player's progress in file-wide arrays. InitPuzzles fills them from the
 * table and has to run before the getters give real data; calling it again wipes the progress. The
 * solved count, kept in step with the flags, is the index that decides how many puzzles are open.
 */
#include "Puzzles.h"

#include "Layout.h"
#include "PuzzleTable.h"

#include <cassert>
#include <utility>

namespace {

// How many puzzles are open for each count of solved ones.
const int kUnlockThresholds[gNumPuzzles + 1] = {2,  4,  4,  6,  6,  10, 10, 10, 10, 14, 14, 14, 14,
                                                17, 17, 17, 17, 20, 20, 20, 22, 22, 24, 25, 25, 25};
const char* const kRatingNames[NUM_RATINGS] = {"Easy", "Medium", "Difficult", "Very Hard"};

Puzzle gPuzzles[gNumPuzzles];
bool gSolved[gNumPuzzles];
int gSolvedCount = 0;

void ReadLayout(const char* text, int rings, int segments,
                int (&layout)[kPuzzleSide][kPuzzleSide]) {
    // Cells outside the puzzle's rings and segments stay at -1; where asserts are compiled out, a
    // text that does not parse leaves the whole grid so.
    for (auto& ring : layout)
        for (int& cell : ring)
            cell = -1;
    Layout read;
    const bool fits = Layout::Parse(text, rings, segments, read);
    assert(fits && rings <= kPuzzleSide && segments <= kPuzzleSide);
    if (!fits)
        return;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
            layout[r][s] = read.At(r, s);
}

std::function<void(int)> gAnnouncer;

void Announce(int n) {
    if (gAnnouncer)
        gAnnouncer(n);
}

} // namespace

void SetPuzzleAnnouncer(std::function<void(int)> announcer) {
    gAnnouncer = std::move(announcer);
}

void InitPuzzles() {
    assert(PuzzleTable::Count() == gNumPuzzles);
    for (int i = 0; i < gNumPuzzles; ++i) {
        const PuzzleRecord& t = PuzzleTable::Get(i);
        Puzzle& p = gPuzzles[i];
        p.rings = t.rings;
        p.segments = t.segments;
        p.moves = t.moves;
        p.rating = 0;
        ReadLayout(t.goal, t.rings, t.segments, p.goal);
        ReadLayout(t.start, t.rings, t.segments, p.start);
        gSolved[i] = false;
    }
    gSolvedCount = 0;
}

const Puzzle& GetPuzzle(int num) {
    assert(num >= 0 && num < gNumPuzzles);
    // With asserts compiled out, an index out of range is clamped to the first or last puzzle.
    return gPuzzles[num < 0 ? 0 : num >= gNumPuzzles ? gNumPuzzles - 1 : num];
}

int GetNumPuzzles() {
    return gNumPuzzles;
}

bool IsPuzzleSolved(int i) {
    return i >= 0 && i < gNumPuzzles && gSolved[i];
}

bool IsPuzzleUnlocked(int i) {
    return i < kUnlockThresholds[gSolvedCount];
}

int GetSolvedCount() {
    return gSolvedCount;
}

void MarkPuzzleSolved(int i, bool silent) {
    if (i < 0 || i >= gNumPuzzles)
        return;
    const int before = gSolvedCount;
    // Counted once per puzzle, so the count never passes gNumPuzzles, the last index of the
    // thresholds.
    if (!gSolved[i])
        ++gSolvedCount;
    gSolved[i] = true;
    if (silent || gSolvedCount == before)
        return;
    // The first solve moves the threshold from 2 to 4 and announces 2; the second stays at 4 and
    // announces nothing. The 25th opens none either, but completes the set and announces -1.
    const int opened = kUnlockThresholds[gSolvedCount] - kUnlockThresholds[before];
    if (opened > 0)
        Announce(opened);
    else if (gSolvedCount == gNumPuzzles)
        Announce(-1);
}

const char* GetRatingText(int rating) {
    assert(rating >= 0 && rating < NUM_RATINGS);
    return kRatingNames[rating < 0 || rating >= NUM_RATINGS ? 0 : rating];
}

#pragma once
// The move search: every ring turn and every segment slide is tried on a
// scratch copy of the grid, and each one that makes a match is kept,
// described by one block of the match it makes (where it stands before and
// after). A ring or segment that holds a vine is never tried, as it cannot
// move. Rings and segments are searched the same way, rings first.
#include "GridShift.h"
#include "MatchGroup.h"
#include "Move.h"

#include <cassert>
#include <cstring>
#include <vector>

namespace MoveSearch {

// search(scratch) gives the groups a grid holds; locked(ring, line) says
// whether the ring (ring = true) or segment numbered line holds a vine.
template <typename Cell, int Side, typename Search, typename Locked>
void FindLineMoves(bool ring, const Cell (&cells)[Side][Side], Cell (&scratch)[Side][Side],
                   int rings, int segments, bool through, Search& search, Locked& locked,
                   std::vector<Move>& moves) {
    const int lines = ring ? rings : segments;
    const int shifts = ring ? segments : rings;
    for (int line = 0; line < lines; ++line) {
        if (locked(ring, line))
            continue;
        for (int k = 0; k < shifts; ++k) {
            std::memcpy(scratch, cells, sizeof scratch);
            if (ring)
                GridShift::TurnRing(k, line, segments, scratch);
            else
                GridShift::SlideSegment(through, k, line, segments, rings, scratch);
            const MatchGroupList groups = search(scratch);
            if (groups.empty())
                continue;
            const MatchGroup& first = groups[0];
            int i = 0;
            while (i < first.count && (ring ? first.rings[i] : first.segments[i]) != line)
                ++i;
            if (i == first.count) // a match the move did not make: only off rest
                continue;
            const int toRing = first.rings[i], toSeg = first.segments[i];
            // Where the block stood before: a turn or slide keeps it in its line.
            int origin = -1;
            for (int p = 0; p < shifts; ++p)
                if ((ring ? cells[line][p] : cells[p][line]) == scratch[toRing][toSeg])
                    origin = p;
            assert(origin != -1 && "the block of the match is in the moved line");
            if (origin == -1)
                continue;
            moves.push_back(ring ? Move{MOVE_Ring, line, origin, toRing, toSeg}
                                 : Move{MOVE_Segment, origin, line, toRing, toSeg});
        }
    }
}

template <typename Cell, int Side, typename Search, typename Locked>
void FindMoves(const Cell (&cells)[Side][Side], Cell (&scratch)[Side][Side], int rings,
               int segments, bool through, Search search, Locked locked, std::vector<Move>& moves) {
    FindLineMoves(true, cells, scratch, rings, segments, through, search, locked, moves);
    FindLineMoves(false, cells, scratch, rings, segments, through, search, locked, moves);
}

} // namespace MoveSearch

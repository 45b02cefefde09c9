// The move search: every ring turn and every segment slide is tried on the
// scratch grid, and each one that makes a match is kept, described by one
// block of the match it makes.
#include "BWheel.h"

#include "PieChunk.h"

#include <cassert>
#include <cstring>

namespace {

bool RingHasVine(const Wheel& w, int r) {
    for (int s = 0; s < w.m_numSegments; ++s)
        if (w.m_cells[r][s] && w.m_cells[r][s]->m_locked)
            return true;
    return false;
}

bool SegmentHasVine(const Wheel& w, int s) {
    for (int r = 0; r < w.m_numRings; ++r)
        if (w.m_cells[r][s] && w.m_cells[r][s]->m_locked)
            return true;
    return false;
}

// The first cell of the group in ring r (by == ring) or segment s, or -1.
int FirstCellIn(const MatchGroup& group, bool byRing, int line) {
    for (int i = 0; i < group.count; ++i)
        if ((byRing ? group.rings[i] : group.segments[i]) == line)
            return i;
    return -1;
}

} // namespace

void BWheel::FindMoves(std::vector<Move>& moves) {
    FindRingMoves(moves);
    FindSegmentMoves(moves);
}

void BWheel::FindRingMoves(std::vector<Move>& moves) {
    for (int r = 0; r < m_numRings; ++r) {
        if (RingHasVine(*this, r))
            continue;
        for (int k = 0; k < m_numSegments; ++k) {
            std::memcpy(m_scratch, m_cells, sizeof m_scratch);
            RingShift(k, r, m_numSegments, m_scratch);
            const MatchGroupList groups =
                FindMatchGroups(m_scratch, m_numRings, m_numSegments, m_minMatch);
            if (groups.empty())
                continue;
            const int i = FirstCellIn(groups[0], true, r);
            if (i < 0) // a match the move did not make: only on a wheel not at rest
                continue;
            const int toSeg = groups[0].segments[i];
            int originS = -1;
            for (int s = 0; s < m_numSegments; ++s)
                if (m_cells[r][s] == m_scratch[r][toSeg])
                    originS = s;
            assert(originS != -1);
            assert(originS >= 0 && originS < m_numSegments);
            if (originS == -1)
                continue;
            moves.push_back({MOVE_Ring, r, originS, r, toSeg});
        }
    }
}

void BWheel::FindSegmentMoves(std::vector<Move>& moves) {
    for (int s = 0; s < m_numSegments; ++s) {
        if (SegmentHasVine(*this, s))
            continue;
        for (int k = 0; k < m_numRings; ++k) {
            std::memcpy(m_scratch, m_cells, sizeof m_scratch);
            SegmentShift(m_slideThroughCentre, k, s, m_numSegments, m_numRings, m_scratch);
            const MatchGroupList groups =
                FindMatchGroups(m_scratch, m_numRings, m_numSegments, m_minMatch);
            if (groups.empty())
                continue;
            const int i = FirstCellIn(groups[0], false, s);
            if (i < 0)
                continue;
            const int toRing = groups[0].rings[i];
            int originR = -1;
            for (int r = 0; r < m_numRings; ++r)
                if (m_cells[r][s] == m_scratch[toRing][s])
                    originR = r;
            assert(originR != -1);
            assert(originR >= 0 && originR < m_numRings);
            if (originR == -1)
                continue;
            moves.push_back({MOVE_Segment, originR, s, toRing, s});
        }
    }
}

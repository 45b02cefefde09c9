// The move search of the mode wheels: every ring turn and segment slide of
// the rules' search, tried on the wheel's scratch grid with its own group
// search; rings and segments that hold a vine stay out.
#include "BWheel.h"

#include "MoveSearch.h"

void BWheel::FindMoves(std::vector<Move>& moves) {
    MoveSearch::FindMoves(
        m_cells, m_scratch, m_numRings, m_numSegments, m_slideThroughCentre,
        [this](CellGrid& grid) {
            return FindMatchGroups(grid, m_numRings, m_numSegments, m_minMatch);
        },
        [this](bool ring, int line) { return LineHasVine(ring, line); }, moves);
}

// The wheel's group search: the rules' floods over its blocks, where empty
// and falling cells and Tough blocks take no part.
#include "GroupSearch.h"
#include "PieChunk.h"
#include "Wheel.h"

MatchGroupList Wheel::FindMatchGroups(CellGrid& grid, int rings, int segments, int minCount) const {
    return GroupSearch::FindGroups(
        rings, segments, minCount, m_matchRule, m_minMatch, [&grid, this](int r, int s) {
            const PieChunk* block = grid[r][s];
            if (block == nullptr || m_fallOffset[r][s] != 0.0f || block->m_colour == COLOUR_Tough)
                return -1;
            return block->m_colour;
        });
}

bool Wheel::FindAndClearMatches() {
    const MatchGroupList groups = FindMatchGroups(m_cells, m_numRings, m_numSegments, m_minMatch);
    return ClearGroups(groups.empty() ? nullptr : &groups);
}

bool Wheel::LineHasVine(bool ring, int line) const {
    for (int i = 0; i < (ring ? m_numSegments : m_numRings); ++i) {
        const PieChunk* block = ring ? m_cells[line][i] : m_cells[i][line];
        if (block != nullptr && block->m_locked)
            return true;
    }
    return false;
}

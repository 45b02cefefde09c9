// The group search: depth-first floods of equal colours over the grid,
// then the match rule. It runs for every settling of the wheel and for every
// move the move search tries, so it keeps its marks on the stack and
// allocates nothing but its result.
#include "PieChunk.h"
#include "Wheel.h"

namespace {

using VisitMarks = int[kMaxGridSide][kMaxGridSide];

// One flood from a start cell: neighbours outward, inward, previous and next
// segment, segments wrapping, rings not. A cell is visited in this flood when
// its mark equals the flood's stamp, so the marks never need clearing.
class Flood {
public:
    Flood(CellGrid& grid, const float (&fall)[kMaxGridSide][kMaxGridSide], int rings, int segments,
          MatchGroup& group, VisitMarks& visited, int stamp)
        : m_grid(grid), m_fall(fall), m_rings(rings), m_segments(segments), m_group(group),
          m_visited(visited), m_stamp(stamp) {}

    void Run(int r, int s) {
        m_visited[r][s] = m_stamp;
        m_colour = m_grid[r][s]->m_colour;
        m_group.m_colour = m_colour;
        m_group.Add(r, s);
        Explore(r, s);
    }

private:
    void Explore(int r, int s) {
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
        for (const auto& step : steps) {
            const int nr = r + step[0];
            if (nr < 0 || nr >= m_rings)
                continue;
            const int ns = (s + step[1] + m_segments) % m_segments;
            if (m_visited[nr][ns] == m_stamp)
                continue;
            m_visited[nr][ns] = m_stamp;
            const PieChunk* block = m_grid[nr][ns];
            if (block != nullptr && block->m_colour == m_colour && m_fall[nr][ns] == 0.0f) {
                m_group.Add(nr, ns);
                Explore(nr, ns);
            }
        }
    }

    CellGrid& m_grid;
    const float (&m_fall)[kMaxGridSide][kMaxGridSide];
    int m_rings, m_segments;
    MatchGroup& m_group;
    VisitMarks& m_visited;
    int m_stamp;
    int m_colour = 0;
};

// Tough blocks share a colour but never match.
bool CanStartGroup(const PieChunk* block) {
    return block != nullptr && block->m_colour != COLOUR_Tough;
}

bool IsStraightTriple(const MatchGroup& g) {
    return (g.rings[0] == g.rings[1] && g.rings[1] == g.rings[2]) ||
           (g.segments[0] == g.segments[1] && g.segments[1] == g.segments[2]);
}

} // namespace

MatchGroupList Wheel::FindMatchGroups(CellGrid& grid, int rings, int segments, int minCount) const {
    MatchGroupList result;
    bool used[kMaxGridSide][kMaxGridSide] = {};
    VisitMarks visited = {};
    int floods = 0;
    MatchGroup group;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            if (!CanStartGroup(grid[r][s]) || m_fallOffset[r][s] != 0.0f || used[r][s])
                continue;
            group.count = 0;
            Flood(grid, m_fallOffset, rings, segments, group, visited, ++floods).Run(r, s);
            if (group.count < minCount)
                continue;
            for (int i = 0; i < group.count; ++i)
                used[group.rings[i]][group.segments[i]] = true;
            if (m_matchRule == 1) {
                FilterLines(group);
                if (group.count < 3)
                    continue;
            } else if (m_matchRule == 2 && group.count == 3 && !IsStraightTriple(group)) {
                continue;
            }
            result.push_back(group);
        }
    return result;
}

// The line rule: a cell stays only while the group has at least m_minMatch
// cells in its ring or in its segment.
void Wheel::FilterLines(MatchGroup& group) const {
    int i = 0;
    while (i < group.count) {
        int inRing = 0, inSegment = 0;
        for (int j = 0; j < group.count; ++j) {
            inRing += group.rings[j] == group.rings[i];
            inSegment += group.segments[j] == group.segments[i];
        }
        if (inRing >= m_minMatch || inSegment >= m_minMatch) {
            ++i;
            continue;
        }
        group.RemoveAt(i);
        if (group.count < 3)
            return;
    }
}

bool Wheel::FindAndClearMatches() {
    const MatchGroupList groups = FindMatchGroups(m_cells, m_numRings, m_numSegments, m_minMatch);
    return ClearGroups(groups.empty() ? nullptr : &groups);
}

#pragma once
// The group search: depth-first floods of equal colours over a grid of
// rings x segments, then the match rule. colourOf(ring, seg) gives the
// colour a cell matches with, or -1 when it takes no part (empty, falling,
// or a Tough block, which shares a colour but never matches). It runs for
// every settling of the wheel and for every move the move search tries, so
// it keeps its marks on the stack and allocates nothing but its result.
#include "MatchGroup.h"

namespace GroupSearch {

// The line rule: a cell stays only while the group has at least minMatch
// cells in its ring or in its segment (the cells after it move up).
void FilterLines(MatchGroup& group, int minMatch);
// Three cells in one ring or one segment.
bool IsStraightTriple(const MatchGroup& group);

template <typename ColourOf> class Flood {
public:
    using Marks = int[kMaxGridSide][kMaxGridSide];
    Flood(ColourOf& colourOf, int rings, int segments, Marks& visited, int stamp)
        : m_colourOf(colourOf), m_rings(rings), m_segments(segments), m_visited(visited),
          m_stamp(stamp) {}

    // Floods from (r, s): neighbours outward, inward, previous and next
    // segment, segments wrapping, rings not. A cell is visited in this flood
    // when its mark equals the flood's stamp, so marks never need clearing.
    void Run(int r, int s, MatchGroup& group) {
        m_visited[r][s] = m_stamp;
        m_colour = m_colourOf(r, s);
        group.m_colour = m_colour;
        group.Add(r, s);
        Explore(r, s, group);
    }

private:
    void Explore(int r, int s, MatchGroup& group) {
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
        for (const auto& step : steps) {
            const int nr = r + step[0];
            if (nr < 0 || nr >= m_rings)
                continue;
            const int ns = (s + step[1] + m_segments) % m_segments;
            if (m_visited[nr][ns] == m_stamp)
                continue;
            m_visited[nr][ns] = m_stamp;
            if (m_colourOf(nr, ns) == m_colour) {
                group.Add(nr, ns);
                Explore(nr, ns, group);
            }
        }
    }

    ColourOf& m_colourOf;
    int m_rings, m_segments;
    Marks& m_visited;
    int m_stamp;
    int m_colour = 0;
};

// Groups of at least minCount by matchRule: 1 the line rule, 2 a group of
// three only in a line, 0 as found.
template <typename ColourOf>
MatchGroupList FindGroups(int rings, int segments, int minCount, int matchRule, int minMatch,
                          ColourOf colourOf) {
    MatchGroupList result;
    bool used[kMaxGridSide][kMaxGridSide] = {};
    typename Flood<ColourOf>::Marks visited = {};
    int floods = 0;
    MatchGroup group;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            if (used[r][s] || colourOf(r, s) < 0)
                continue;
            group.count = 0;
            Flood<ColourOf>(colourOf, rings, segments, visited, ++floods).Run(r, s, group);
            if (group.count < minCount)
                continue;
            for (int i = 0; i < group.count; ++i)
                used[group.rings[i]][group.segments[i]] = true;
            if (matchRule == 1) {
                FilterLines(group, minMatch);
                if (group.count < 3)
                    continue;
            } else if (matchRule == 2 && group.count == 3 && !IsStraightTriple(group)) {
                continue;
            }
            result.push_back(group);
        }
    return result;
}

} // namespace GroupSearch

/*
 * Applies the line rules that trim or reject a group once the flood has collected it.
 */
#include "GroupSearch.h"

namespace GroupSearch {

void FilterLines(MatchGroup& group, int minMatch) {
    int i = 0;
    while (i < group.count) {
        int inRing = 0, inSegment = 0;
        for (int j = 0; j < group.count; ++j) {
            inRing += group.rings[j] == group.rings[i];
            inSegment += group.segments[j] == group.segments[i];
        }
        if (inRing >= minMatch || inSegment >= minMatch) {
            ++i;
            continue;
        }
        // i stays put, as the next cell moves into its place. This cell's ring and segment are
        // both below minMatch, so no cell kept earlier loses its support.
        group.RemoveAt(i);
        if (group.count < 3)
            return;
    }
}

bool IsStraightTriple(const MatchGroup& g) {
    return (g.rings[0] == g.rings[1] && g.rings[1] == g.rings[2]) ||
           (g.segments[0] == g.segments[1] && g.segments[1] == g.segments[2]);
}

} // namespace GroupSearch

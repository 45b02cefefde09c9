/*
 * Looks up and removes cells in match groups, reading only the first count entries of their
 * arrays.
 */
#include "MatchGroup.h"

bool MatchGroup::Contains(int ring, int segment) const {
    for (int i = 0; i < count; ++i)
        if (rings[i] == ring && segments[i] == segment)
            return true;
    return false;
}

// The order is kept, so a caller walking the group can test the same index again after a removal.
// i must be below count.
void MatchGroup::RemoveAt(int i) {
    for (int j = i + 1; j < count; ++j) {
        rings[j - 1] = rings[j];
        segments[j - 1] = segments[j];
    }
    --count;
}

bool AnyGroupContains(const MatchGroupList& groups, int ring, int segment) {
    for (const MatchGroup& g : groups)
        if (g.Contains(ring, segment))
            return true;
    return false;
}

#pragma once
// A group of cells to clear: the cells of a match, of an explosion or of a
// ring emptied by the magic essence, with its colour, kind and the time left
// before it clears while it waits in the wheel's pending list.
#include <vector>

constexpr int kMaxGridSide = 15;
constexpr int kMaxGroupCells = kMaxGridSide * kMaxGridSide;

enum MatchGroupFlags {
    GROUP_EXPLOSION = 1, // fixed scoring, never leaves a special block
    GROUP_UNSCORED = 2,  // scores nothing
};

struct MatchGroup {
    int rings[kMaxGroupCells];
    int segments[kMaxGroupCells];
    int m_colour = 0;
    int count = 0;
    int flags = 0;
    float delay = 0.0f;

    void Add(int ring, int segment) {
        rings[count] = ring;
        segments[count] = segment;
        ++count;
    }
    bool Contains(int ring, int segment) const;
    // Takes cell i out; the cells after it move up.
    void RemoveAt(int i);
    bool IsExplosion() const { return (flags & GROUP_EXPLOSION) != 0; }
    bool IsUnscored() const { return (flags & GROUP_UNSCORED) != 0; }
};

using MatchGroupList = std::vector<MatchGroup>;

// Whether any group of the list holds the cell.
bool AnyGroupContains(const MatchGroupList& groups, int ring, int segment);

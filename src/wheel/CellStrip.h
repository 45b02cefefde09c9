#pragma once
// The arc of one cell as a strip of quads, built by PieChunk::BuildCellStrip.
// Pair j holds the inner point (vertex[2j]) and the outer point
// (vertex[2j + 1]) in wheel units, with their texture places (s, t) in
// texture[2j] and texture[2j + 1]. Quad j joins inner j, outer j, outer j + 1
// and inner j + 1. A cell cut in two at the hole or the rim has a second strip
// of steps quads after the first strip's steps + 1 pairs. The arrays live on
// the drawing code's stack; nothing is allocated per frame.
#include "effects/Vec2.h"

struct CellStrip {
    static constexpr int kMaxSteps = 32;
    static constexpr int kMaxPairs = 2 * (kMaxSteps + 1);

    Vec2 vertex[2 * kMaxPairs];
    Vec2 texture[2 * kMaxPairs];
    int steps = 0;  // quads in each strip
    int strips = 0; // 0, 1 or 2

    int Quads() const { return steps * strips; }
    // Index of the first pair of strip k.
    int FirstPair(int k) const { return k * (steps + 1); }
};

#pragma once
// The two ways the wheel's grid moves, for a grid of anything (blocks on
// the wheel, colours in a search): a ring turned by k notches, and a segment
// slid by k rings, on its own or through the centre with its opposite.
#include <cstdlib>

namespace GridShift {

// The cell at segment s of ring r ends at segment (s - k) mod n.
template <typename Cell, int Side> void TurnRing(int k, int r, int n, Cell (&grid)[Side][Side]) {
    for (int step = 0; step < n - k; ++step) {
        Cell last = grid[r][n - 1];
        for (int s = n - 1; s > 0; --s)
            grid[r][s] = grid[r][s - 1];
        grid[r][0] = last;
    }
}

// k > 0 moves segment s outward (the outermost cell wraps to ring 0), k < 0
// inward. Through the centre, segment s and its opposite form one closed
// line of 2 x rings cells that moves as one.
template <typename Cell, int Side>
void SlideSegment(bool through, int k, int s, int n, int rings, Cell (&grid)[Side][Side]) {
    const int top = rings - 1;
    if (!through) {
        for (int step = 0; step < std::abs(k) % Side; ++step) {
            if (k > 0) {
                Cell outer = grid[top][s];
                for (int r = top; r > 0; --r)
                    grid[r][s] = grid[r - 1][s];
                grid[0][s] = outer;
            } else {
                Cell inner = grid[0][s];
                for (int r = 0; r < top; ++r)
                    grid[r][s] = grid[r + 1][s];
                grid[top][s] = inner;
            }
        }
        return;
    }
    const int o = (s + n / 2) % n;
    const int out = k > 0 ? s : o; // the side that moves outward
    const int in = k > 0 ? o : s;
    for (int step = 0; step < std::abs(k) % (2 * Side); ++step) {
        Cell fromOuter = grid[top][out];
        Cell fromInner = grid[0][in];
        for (int r = top; r > 0; --r)
            grid[r][out] = grid[r - 1][out];
        grid[0][out] = fromInner;
        for (int r = 0; r < top; ++r)
            grid[r][in] = grid[r + 1][in];
        grid[top][in] = fromOuter;
    }
}

} // namespace GridShift

/*
 * Turns boxes in window units into marked tiles of a grid, then into pixel rectangles to draw
 * again. Reset must size the grid first; until then Add marks nothing and Covers answers true.
 * TilesOn holds the one rule for which tiles a box touches, and Add, Covers and TilesAround all go
 * through it, so their answers agree. The running count m_marked lets Coverage answer without a
 * scan.
 */
#include "core/FrameDamage.h"

#include <algorithm>
#include <cmath>

void FrameDamage::Reset(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    // Rounds up so that a partial tile at the edge counts: a width of 100 gives 131 / 32 = 4
    // columns, the last 4 pixels wide.
    m_columns = (m_width + kTile - 1) / kTile;
    m_rows = (m_height + kTile - 1) / kTile;
    m_tiles.assign(static_cast<size_t>(m_columns) * m_rows, 0);
    m_marked = 0;
}

// The tiles a box touches, with a pixel's margin for filtering at its
// edges; false when it touches none.
bool FrameDamage::TilesOf(const ScreenBox& box, int* c0, int* r0, int* c1, int* r1) const {
    return !m_tiles.empty() && TilesOn(box, m_width, m_height, c0, r0, c1, r1);
}

bool FrameDamage::TilesOn(const ScreenBox& box, int width, int height, int* c0, int* r0, int* c1,
                          int* r1) {
    if (box.IsEmpty() || width <= 0 || height <= 0)
        return false;
    // With a width of 128, a box from 0.25 to 0.5 spans 31 to 65 with the margin, so it touches
    // columns 0 to 2.
    const float left = box.left * width - 1.0f, right = box.right * width + 1.0f;
    const float top = box.top * height - 1.0f, bottom = box.bottom * height + 1.0f;
    // Written as a negated test because comparisons with NaN are false: such a box is turned away
    // before the casts to int.
    if (!(right > 0.0f && bottom > 0.0f && left < width && top < height))
        return false; // off the frame (or not a number)
    *c0 = std::max(0, static_cast<int>(std::floor(left)) / kTile);
    *r0 = std::max(0, static_cast<int>(std::floor(top)) / kTile);
    *c1 = std::min((width - 1) / kTile, static_cast<int>(std::ceil(right)) / kTile);
    *r1 = std::min((height - 1) / kTile, static_cast<int>(std::ceil(bottom)) / kTile);
    return true;
}

FrameDamage::Rect FrameDamage::TilesAround(const ScreenBox& box, int width, int height) {
    int c0, r0, c1, r1;
    if (!TilesOn(box, width, height, &c0, &r0, &c1, &r1))
        return {};
    const int x = c0 * kTile, y = r0 * kTile;
    return {x, y, std::min((c1 + 1) * kTile, width) - x, std::min((r1 + 1) * kTile, height) - y};
}

void FrameDamage::Add(const ScreenBox& box) {
    int c0, r0, c1, r1;
    if (!TilesOf(box, &c0, &r0, &c1, &r1))
        return;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            unsigned char& tile = m_tiles[static_cast<size_t>(r) * m_columns + c];
            // Counts a tile only the first time, so overlapping boxes don't inflate Coverage.
            m_marked += tile == 0;
            tile = 1;
        }
}

bool FrameDamage::Covers(const ScreenBox& box) const {
    int c0, r0, c1, r1;
    if (!TilesOf(box, &c0, &r0, &c1, &r1))
        return true;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (!m_tiles[static_cast<size_t>(r) * m_columns + c])
                return false;
    return true;
}

float FrameDamage::Coverage() const {
    return m_tiles.empty() ? 0.0f : static_cast<float>(m_marked) / m_tiles.size();
}

std::vector<FrameDamage::Rect> FrameDamage::Subtract(const Rect& from, const Rect& hole) {
    const int x0 = std::max(from.x, hole.x), x1 = std::min(from.x + from.w, hole.x + hole.w);
    const int y0 = std::max(from.y, hole.y), y1 = std::min(from.y + from.h, hole.y + hole.h);
    if (x0 >= x1 || y0 >= y1)
        return {from};
    std::vector<Rect> pieces;
    // Above and below take the full width, the sides only the overlap's rows, so the pieces never
    // overlap. A 10 x 10 rectangle at (0, 0) with a 4 x 5 hole at (2, 3) gives 10 x 3, 10 x 2, 2 x
    // 5 and 4 x 5.
    const Rect candidates[4] = {
        {from.x, from.y, from.w, y0 - from.y},      // above
        {from.x, y1, from.w, from.y + from.h - y1}, // below
        {from.x, y0, x0 - from.x, y1 - y0},         // left
        {x1, y0, from.x + from.w - x1, y1 - y0},    // right
    };
    for (const Rect& r : candidates)
        if (r.w > 0 && r.h > 0)
            pieces.push_back(r);
    return pieces;
}

std::vector<FrameDamage::Rect> FrameDamage::Rects() const {
    std::vector<Rect> rects;
    std::vector<size_t> open; // rects that end on the row above, to extend
    for (int r = 0; r < m_rows; ++r) {
        std::vector<size_t> next;
        for (int c = 0; c < m_columns;) {
            if (!m_tiles[static_cast<size_t>(r) * m_columns + c]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < m_columns && m_tiles[static_cast<size_t>(r) * m_columns + c])
                ++c;
            const int x = start * kTile, w = std::min(c * kTile, m_width) - x;
            const int y = r * kTile, h = std::min((r + 1) * kTile, m_height) - y;
            // Only an exact match in x and width extends a rectangle, so no unmarked tile gets
            // covered.
            auto same = std::find_if(open.begin(), open.end(),
                                     [&](size_t i) { return rects[i].x == x && rects[i].w == w; });
            if (same != open.end()) {
                rects[*same].h += h;
                next.push_back(*same);
            } else {
                next.push_back(rects.size());
                rects.push_back({x, y, w, h});
            }
        }
        // A run not continued on this row drops out here, so the same columns further down start a
        // new rectangle.
        open.swap(next);
    }
    return rects;
}

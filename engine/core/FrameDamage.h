#pragma once
// The parts of a frame that must be drawn again, kept as a grid of square
// tiles and handed out as a few rectangles that cover every marked tile and
// nothing else.
#include "platform/FramePart.h"
#include "widgets/ScreenBox.h"

#include <vector>

class FrameDamage {
public:
    using Rect = FramePart;
    static constexpr int kTile = 32;

    // Clears the grid for a frame of this many pixels.
    void Reset(int width, int height);
    // Marks the tiles a box (window units) touches, with a pixel's margin
    // for filtering at its edges.
    void Add(const ScreenBox& box);
    // Whether every tile the box touches is marked: all it draws on the
    // frame lies in the rectangles.
    bool Covers(const ScreenBox& box) const;
    bool IsEmpty() const { return m_marked == 0; }
    // The share of the frame's tiles marked, 0..1.
    float Coverage() const;
    // Rectangles over the marked tiles: runs along each row of tiles, joined
    // with the run below when they span the same columns.
    std::vector<Rect> Rects() const;
    // The rectangle less the hole: up to four rectangles, the rows above and
    // below the hole and the columns beside it.
    static std::vector<Rect> Subtract(const Rect& from, const Rect& hole);
    // The pixels of the tiles the box touches (as Add marks them) on a frame
    // of this size: whenever the box is drawn again, all of these are. Empty
    // when it touches none.
    static Rect TilesAround(const ScreenBox& box, int width, int height);

private:
    bool TilesOf(const ScreenBox& box, int* c0, int* r0, int* c1, int* r1) const;
    static bool TilesOn(const ScreenBox& box, int width, int height, int* c0, int* r0, int* c1,
                        int* r1);

    int m_width = 0, m_height = 0;
    int m_columns = 0, m_rows = 0;
    int m_marked = 0;
    std::vector<unsigned char> m_tiles;
};

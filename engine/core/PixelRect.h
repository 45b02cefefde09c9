#pragma once
// A rectangle of whole pixels of the frame, x from the left and y from the
// top.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect& o) const {
        return x == o.x && y == o.y && w == o.w && h == o.h;
    }
    bool IsEmpty() const { return w <= 0 || h <= 0; }
    PixelRect Intersection(const PixelRect& o) const;
    // The part of a frame of this size (the viewport) that drawing reaches
    // now: the scissor box when it is on, else the whole frame.
    static PixelRect DrawnPart(int frameWidth, int frameHeight);
};

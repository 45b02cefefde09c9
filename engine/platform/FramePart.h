#pragma once
// A rectangle of the game's frame in pixels, counted from its top-left
// corner: a part that changed since the last frame.
struct FramePart {
    int x, y, w, h;
    bool operator==(const FramePart& o) const {
        return x == o.x && y == o.y && w == o.w && h == o.h;
    }
};

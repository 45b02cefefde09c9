#pragma once
// A rectangle of the game's frame in whole pixels, counted from its top-left
// corner: a part that changed since the last frame, or one drawn or copied.
#include <algorithm>

struct FramePart {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const FramePart& o) const {
        return x == o.x && y == o.y && w == o.w && h == o.h;
    }
    bool IsEmpty() const { return w <= 0 || h <= 0; }
    FramePart Intersection(const FramePart& o) const {
        const int left = std::max(x, o.x), top = std::max(y, o.y);
        const int right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
        if (right <= left || bottom <= top)
            return {};
        return {left, top, right - left, bottom - top};
    }
};

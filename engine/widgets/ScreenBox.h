#pragma once
// A box on screen in window units (x and y from 0 to 1, top-left origin):
// where something draws, for working out what part of a frame changed.
#include <algorithm>

struct ScreenBox {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;

    static ScreenBox Around(float x, float y, float halfWidth, float halfHeight) {
        return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
    }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const ScreenBox& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const ScreenBox& o) const { return !(*this == o); }
    // Takes in another box (an empty one adds nothing).
    void Include(const ScreenBox& o) {
        if (o.IsEmpty())
            return;
        if (IsEmpty()) {
            *this = o;
            return;
        }
        left = std::min(left, o.left);
        top = std::min(top, o.top);
        right = std::max(right, o.right);
        bottom = std::max(bottom, o.bottom);
    }
    bool Contains(const ScreenBox& o) const {
        return left <= o.left && top <= o.top && right >= o.right && bottom >= o.bottom;
    }
    bool Intersects(const ScreenBox& o) const {
        return !IsEmpty() && !o.IsEmpty() && left < o.right && o.left < right && top < o.bottom &&
               o.top < bottom;
    }
};

/*
 * Implements the vector operations that change it in place; only Length refreshes the cached
 * lengths.
 */
#include "effects/Vec2.h"

#include <cmath>

Vec2& Vec2::operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
}

Vec2& Vec2::operator-=(const Vec2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
}

Vec2& Vec2::operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
}

float Vec2::Length() {
    lengthSquared = x * x + y * y;
    length = std::sqrt(lengthSquared);
    return length;
}

void Vec2::Normalise() {
    // The cache keeps the length from before the division: (3, 4) becomes (0.6, 0.8) while
    // GetCachedLength gives 5.
    if (Length() > 0.0f)
        *this *= 1.0f / length;
}

void Vec2::Limit(float max) {
    // Comparing squares spares a square root for vectors already short enough.
    if (x * x + y * y <= max * max)
        return;
    Normalise();
    *this *= max;
}

void Vec2::Rotate(float degrees) {
    const float a = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    Set(x * c - y * s, x * s + y * c);
}

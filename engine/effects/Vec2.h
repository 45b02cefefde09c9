#pragma once
// A 2-D vector for the effects, keeping the length (and squared length) it
// last computed.
class Vec2 {
public:
    Vec2() = default;
    Vec2(float x, float y) : x(x), y(y) {}

    void Set(float nx, float ny) {
        x = nx;
        y = ny;
    }
    void Clear() { Set(0, 0); }

    Vec2& operator+=(const Vec2& o);
    Vec2& operator-=(const Vec2& o);
    Vec2& operator*=(float s);
    Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    // Component by component.
    Vec2 Scaled(const Vec2& o) const { return Vec2(x * o.x, y * o.y); }
    float Dot(const Vec2& o) const { return x * o.x + y * o.y; }

    float Length();
    // Divides by the length; a zero vector stays zero.
    void Normalise();
    // Shortens the vector to max when it is longer.
    void Limit(float max);
    // Turns by degrees: x' = x cos a - y sin a, y' = x sin a + y cos a.
    void Rotate(float degrees);
    // (x, y) -> (y, -x).
    Vec2 Perpendicular() const { return Vec2(y, -x); }

    float GetCachedLength() const { return length; }
    float GetCachedLengthSquared() const { return lengthSquared; }

    float x = 0, y = 0;

private:
    float length = 0, lengthSquared = 0;
};

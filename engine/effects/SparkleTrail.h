#pragma once
// The ribbon a flying sparkle leaves behind: the last 20 places it has been,
// drawn as a strip 0.02 wide whose texture runs from the oldest point to the
// newest.
#include "effects/Vec2.h"
#include "widgets/ScreenBox.h"

#include <cstddef>
#include <deque>
#include <vector>

class CTexture;

class SparkleTrail {
public:
    static constexpr std::size_t kMaxPoints = 20;
    static constexpr float kHalfWidth = 0.01f;
    static constexpr float kFarEdgeV = 0.828125f;

    // Appends a point, dropping the oldest beyond 20.
    void AddPoint(const Vec2& point);
    // Draws the ribbon at half the given alpha with the texture (plain
    // without one); fewer than two points draw nothing.
    void Draw(float alpha, const CTexture* texture) const;

    const std::deque<Vec2>& GetPoints() const { return m_points; }
    // Where the ribbon draws (empty with fewer than two points).
    ScreenBox GetBounds() const;
    // The same a segment at a time, each segment's box added to the list.
    void AddSegmentBoxes(std::vector<ScreenBox>* boxes) const;

private:
    void DrawSegment(const Vec2& from, const Vec2& to, float uFrom, float uTo) const;

    float m_colour[4] = {1, 1, 1, 1};
    std::deque<Vec2> m_points; // oldest first
};

/*
 * Replaces the base burst's motion: the base launch runs first, because the velocity and
 * acceleration set afterwards must overwrite its own.
 */
#include "effects/ExplodingPolyEffect.h"

#include "effects/Vec2.h"

ExplodingPolyEffect::ExplodingPolyEffect(float x, float y, const float xs[3], const float ys[3],
                                         int depth)
    : BurstingPolyEffect(x, y, xs, ys, depth) {}

void ExplodingPolyEffect::Launch() {
    BurstingPolyEffect::Launch();
    // Away from the position, along the line through the fragment's middle.
    Vec2 middle((m_triangle.x[0] + m_triangle.x[1] + m_triangle.x[2]) / 3,
                (m_triangle.y[0] + m_triangle.y[1] + m_triangle.y[2]) / 3);
    // A middle of (0.3, 0.4) becomes (0.6, 0.8) and so a velocity of (0.15, 0.2). A middle at
    // exactly zero stays zero, and that fragment only falls.
    middle.Normalise();
    m_velocityX = 0.25f * middle.x;
    m_velocityY = 0.25f * middle.y;
    m_accelerationX = 0;
    m_accelerationY = 1.5f;
}

BurstingPolyEffect* ExplodingPolyEffect::Create(float x, float y, const float xs[3],
                                                const float ys[3], int depth) {
    return new ExplodingPolyEffect(x, y, xs, ys, depth);
}

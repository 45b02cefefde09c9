/*
 * Keeps a short queue of places and turns each neighbouring pair into one quad of the ribbon.
 * Drawing and both bounds methods walk the same points with the same half-width, so the boxes hold
 * what is drawn.
 */
#include "effects/SparkleTrail.h"

#include "media/CTexture.h"

#include <GL/gl.h>
#include <algorithm>

void SparkleTrail::AddPoint(const Vec2& point) {
    m_points.push_back(point);
    if (m_points.size() > kMaxPoints)
        m_points.pop_front();
}

void SparkleTrail::Draw(float alpha, const CTexture* texture) const {
    if (m_points.size() < 2)
        return;
    if (texture) {
        glEnable(GL_TEXTURE_2D);
        texture->Bind();
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glColor4f(m_colour[0], m_colour[1], m_colour[2], alpha * 0.5f);
    // The texture is shared out by segment count, not by length: 5 points make 4 segments of 0.25
    // each. The check above keeps the divisor at 1 or more.
    const float step = 1.0f / static_cast<float>(m_points.size() - 1);
    float uLeft = 0.0f, uRight = step;
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
        DrawSegment(m_points[i], m_points[i + 1], uLeft, uRight);
        uLeft = uRight;
        // Repeated adding can round to just over 1, so the right edge is held at 1.
        uRight = std::min(uRight + step, 1.0f);
    }
    glEnd();
}

void SparkleTrail::DrawSegment(const Vec2& from, const Vec2& to, float uFrom, float uTo) const {
    Vec2 dir = to - from;
    dir.Normalise();
    // Half the width to either side of the line; the corners below then go round the quad in
    // order.
    const Vec2 side = dir.Perpendicular() * kHalfWidth;
    const Vec2 corners[4] = {from + side, to + side, to - side, from - side};
    const float u[4] = {uFrom, uTo, uTo, uFrom};
    const float v[4] = {1.0f, 1.0f, kFarEdgeV, kFarEdgeV};
    for (int k = 0; k < 4; ++k) {
        glTexCoord2f(u[k], v[k]);
        glVertex2f(corners[k].x, corners[k].y);
    }
}

void SparkleTrail::AddSegmentBoxes(std::vector<ScreenBox>* boxes) const {
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // trail.
    for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
        // The segment's quad lies within half the width of either end.
        ScreenBox box = ScreenBox::Around(m_points[i].x, m_points[i].y, kHalfWidth, kHalfWidth);
        box.Include(
            ScreenBox::Around(m_points[i + 1].x, m_points[i + 1].y, kHalfWidth, kHalfWidth));
        boxes->push_back(box);
    }
}

ScreenBox SparkleTrail::GetBounds() const {
    ScreenBox box;
    if (m_points.size() < 2)
        return box;
    for (const Vec2& point : m_points)
        box.Include(ScreenBox::Around(point.x, point.y, kHalfWidth, kHalfWidth));
    return box;
}

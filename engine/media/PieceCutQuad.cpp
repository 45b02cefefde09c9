/*
 * Turns the current OpenGL transform and viewport into one scale and offset per axis, then uses
 * them to clip rectangles on the CPU. Emit takes a rectangle to frame pixels, intersects it with
 * each piece there, and takes the result back to the transform's units for OpenGL to draw. The
 * mapping is read once, so a later matrix or viewport change needs a new object.
 */
#include "media/PieceCutQuad.h"

#include <GL/gl.h>
#include <algorithm>

PieceCutQuad::PieceCutQuad(int frameHeight) {
    GLfloat m[16], p[16];
    GLint viewport[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    glGetFloatv(GL_PROJECTION_MATRIX, p);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLfloat c[16]; // projection times modelview, by columns
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            c[col * 4 + row] = p[row] * m[col * 4] + p[4 + row] * m[col * 4 + 1] +
                               p[8 + row] * m[col * 4 + 2] + p[12 + row] * m[col * 4 + 3];
    // x to clip x and y to clip y alone, and w always 1.
    m_upright = c[1] == 0.0f && c[4] == 0.0f && c[3] == 0.0f && c[7] == 0.0f && c[15] == 1.0f &&
                c[0] != 0.0f && c[5] != 0.0f;
    const float halfW = 0.5f * static_cast<float>(viewport[2]);
    const float halfH = 0.5f * static_cast<float>(viewport[3]);
    // Clip x of -1..1 spans the viewport's width: with c[0] = 2, c[12] = -1 and a viewport 800
    // wide at 0, the scale is 800 and the offset 0, so x = 0.5 lands on pixel 400.
    m_scaleX = c[0] * halfW;
    m_offsetX = static_cast<float>(viewport[0]) + (1.0f + c[12]) * halfW;
    // Rows from the bottom, turned into rows from the frame's top.
    m_scaleY = -c[5] * halfH;
    m_offsetY = static_cast<float>(frameHeight - viewport[1]) - (1.0f + c[13]) * halfH;
}

float PieceCutQuad::PixelX(float x) const {
    return m_offsetX + m_scaleX * x;
}

float PieceCutQuad::PixelY(float y) const {
    return m_offsetY + m_scaleY * y;
}

// Divides by the scale, which is sure to be non-zero only when IsUpright holds.
float PieceCutQuad::UnitX(float px) const {
    return (px - m_offsetX) / m_scaleX;
}

float PieceCutQuad::UnitY(float py) const {
    return (py - m_offsetY) / m_scaleY;
}

bool PieceCutQuad::RunsAlongSides(const float u[4], const float v[4]) {
    return u[0] == u[3] && u[1] == u[2] && v[0] == v[1] && v[2] == v[3];
}

void PieceCutQuad::Emit(float x0, float y0, float x1, float y1, const float u[4], const float v[4],
                        const std::vector<FramePart>& pieces) const {
    // Either axis may run backwards in pixels, so the edges are sorted before cutting.
    const float left = std::min(PixelX(x0), PixelX(x1)), right = std::max(PixelX(x0), PixelX(x1));
    const float top = std::min(PixelY(y0), PixelY(y1)), bottom = std::max(PixelY(y0), PixelY(y1));
    for (const FramePart& piece : pieces) {
        const float cutLeft = std::max(left, static_cast<float>(piece.x));
        const float cutRight = std::min(right, static_cast<float>(piece.x + piece.w));
        const float cutTop = std::max(top, static_cast<float>(piece.y));
        const float cutBottom = std::min(bottom, static_cast<float>(piece.y + piece.h));
        // This also drops rectangles of no width or height, which keeps the divisions below from
        // dividing by zero.
        if (cutLeft >= cutRight || cutTop >= cutBottom)
            continue;
        // The cut's corners back in the rectangle's units, in its order (so
        // that it faces the same way as the rectangle).
        const float xs[2] = {UnitX(cutLeft), UnitX(cutRight)};
        const float ys[2] = {UnitY(cutTop), UnitY(cutBottom)};
        const bool flipX = (xs[0] < xs[1]) != (x0 < x1), flipY = (ys[0] < ys[1]) != (y0 < y1);
        const float ax = xs[flipX ? 1 : 0], bx = xs[flipX ? 0 : 1];
        const float ay = ys[flipY ? 1 : 0], by = ys[flipY ? 0 : 1];
        // Texture change per unit: u from 0.2 to 0.4 over x from 10 to 20 gives 0.02, so a cut at
        // x = 15 starts at u = 0.3.
        const float su = (u[1] - u[0]) / (x1 - x0), sv = (v[3] - v[0]) / (y1 - y0);
        const float ua = u[0] + (ax - x0) * su, ub = u[0] + (bx - x0) * su;
        const float va = v[0] + (ay - y0) * sv, vb = v[0] + (by - y0) * sv;
        glTexCoord2f(ua, va);
        glVertex2f(ax, ay);
        glTexCoord2f(ub, va);
        glVertex2f(bx, ay);
        glTexCoord2f(ub, vb);
        glVertex2f(bx, by);
        glTexCoord2f(ua, vb);
        glVertex2f(ax, by);
    }
}

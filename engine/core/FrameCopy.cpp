/*
 * Keeps one copy of the whole frame with the key and size it was taken at; drawing shows nothing
 * while no copy is held.
 */
#include "core/FrameCopy.h"

#include <GL/gl.h>

void FrameCopy::Take(uint64_t key, int width, int height, const FramebufferCalls* calls) {
    if (width <= 0 || height <= 0)
        return;
    m_texture.Reserve(width, height, calls);
    const FramePart frame{0, 0, width, height};
    m_texture.Take(frame, frame, height);
    m_key = key;
    m_width = width;
    m_height = height;
    m_held = true;
}

void FrameCopy::Draw() const {
    DrawPieces({{0, 0, m_width, m_height}});
}

void FrameCopy::DrawPieces(const std::vector<FramePart>& pieces) const {
    if (m_held)
        m_texture.Draw({0, 0, m_width, m_height}, pieces, m_width, m_height);
}

// The v coordinate falls as y grows: the top edge (y 0) samples v and the bottom edge samples 0.
void FrameCopy::DrawQuad(float u, float v) {
    glBegin(GL_QUADS);
    glTexCoord2f(0, v);
    glVertex2f(0, 0);
    glTexCoord2f(u, v);
    glVertex2f(1, 0);
    glTexCoord2f(u, 0);
    glVertex2f(1, 1);
    glTexCoord2f(0, 0);
    glVertex2f(0, 1);
    glEnd();
}

#pragma once
// A nidget that fills its rectangle with its colour; for tests and benchmarks
// that draw.
#include "widgets/Nidget.h"

#include <GL/gl.h>

class ColourQuad : public Nidget {
public:
    ColourQuad(float x, float y, float w, float h, float r = 1, float g = 1, float b = 1)
        : Nidget(x, y, w, h) {
        SetColour(r, g, b, 1);
    }
    void Update(float dt) override { elapsed += dt; }
    void Draw(float) override {
        glDisable(GL_TEXTURE_2D);
        glColor4f(m_r, m_g, m_b, m_a * m_alpha);
        glBegin(GL_QUADS);
        glVertex2f(m_x, m_y);
        glVertex2f(m_x + m_w, m_y);
        glVertex2f(m_x + m_w, m_y + m_h);
        glVertex2f(m_x, m_y + m_h);
        glEnd();
    }
    float elapsed = 0;
};

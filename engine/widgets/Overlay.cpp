/*
 * Draws a flat coloured panel, square or rounded, over an optional dimming of the whole frame, and
 * hands a press on it to the parent as a click. Draw and GetLook work from the same fields:
 * whatever decides a pixel in Draw must also go into the key, or a change could leave old pixels
 * on screen.
 */
#include "widgets/Overlay.h"

#include "widgets/NidgetLook.h"

#include <GL/gl.h>
#include <cmath>
#include <typeinfo>

namespace {

constexpr int kCornerTriangles = 20;
constexpr float kCornerStep = 0.07853982f; // a quarter turn in 20 steps
constexpr float kPi = 3.14159265f;

void Quad(float x0, float y0, float x1, float y1) {
    glVertex2f(x0, y0);
    glVertex2f(x1, y0);
    glVertex2f(x1, y1);
    glVertex2f(x0, y1);
}

} // namespace

Overlay::Overlay(float x, float y, float w, float h) : Nidget(x, y, w, h) {
    SetColour(0, 0, 0, 0.85f);
}

void Overlay::MouseDown(int button) {
    if (m_parent)
        m_parent->OnClick(button, this);
}

// Fans a quarter disc out from its centre. As y grows downward, angles turn clockwise on screen: 0
// points right and half pi points down.
void Overlay::DrawCorner(float cx, float cy, float fromAngle) {
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < kCornerTriangles; ++i) {
        const float a0 = fromAngle + i * kCornerStep, a1 = a0 + kCornerStep;
        glVertex2f(cx, cy);
        glVertex2f(cx + m_cornerRadius * std::cos(a0), cy + m_cornerRadius * std::sin(a0));
        glVertex2f(cx + m_cornerRadius * std::cos(a1), cy + m_cornerRadius * std::sin(a1));
    }
    glEnd();
}

void Overlay::Draw(float) {
    glDisable(GL_TEXTURE_2D);
    if (m_dimBehind > 0.0f) {
        glColor4f(0, 0, 0, m_dimBehind * m_alpha);
        glBegin(GL_QUADS);
        Quad(0, 0, 1, 1);
        glEnd();
    }
    glColor4f(m_r, m_g, m_b, m_a * m_alpha);
    const float x = m_x, y = m_y, w = m_w, h = m_h, r = m_cornerRadius;
    if (!m_rounded) {
        glBegin(GL_QUADS);
        Quad(x, y, x + w, y + h);
        glEnd();
        return;
    }
    DrawCorner(x + w - r, y + r, 1.5f * kPi);
    DrawCorner(x + r, y + r, kPi);
    DrawCorner(x + r, y + h - r, 0.5f * kPi);
    DrawCorner(x + w - r, y + h - r, 0.0f);
    // Three strips fill what the corners leave. No piece overlaps another, since a translucent
    // colour blended twice would show; this holds while the radius is at most half the width and
    // half the height.
    glBegin(GL_QUADS);
    Quad(x, y + r, x + r, y + h - r);
    Quad(x + r, y, x + w - r, y + h);
    Quad(x + w - r, y + r, x + w, y + h - r);
    glEnd();
}

// The panel, and the whole frame when it dims what lies behind.
bool Overlay::GetLook(NidgetLook* look) const {
    if (typeid(*this) != typeid(Overlay))
        return false;
    *look = NidgetLook{};
    look->box =
        m_dimBehind > 0.0f ? ScreenBox{0, 0, 1, 1} : ScreenBox{m_x, m_y, m_x + m_w, m_y + m_h};
    look->Mix(m_x).Mix(m_y).Mix(m_w).Mix(m_h).Mix(m_r).Mix(m_g).Mix(m_b).Mix(m_a).Mix(m_alpha);
    look->Mix(m_dimBehind).Mix(m_rounded).Mix(m_cornerRadius);
    return true;
}

// The hint: an arrow over the wheel for one possible move (a bar along a
// segment or an arc along a ring, with a tail and a head), or three arrow
// heads pointing at the magic essence button when only a charge is left. It
// fades in, stays and fades out over five seconds.
#include "BWheel.h"

#include "SharedResources.h"
#include "effects/SpriteQuad.h"
#include "media/CTexture.h"

#include <GL/gl.h>
#include <cassert>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kArcQuads = 20;

void Bind(const CTexture* t) {
    if (t != nullptr) {
        glEnable(GL_TEXTURE_2D);
        t->Bind();
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}

// A square of half-size h at (x, y) turned by degrees; the picture's +u
// points along local +x (its arrow direction), its top towards local -y.
void Square(float x, float y, float h, float degrees) {
    SpriteQuad::Draw(x, y, h, degrees);
}

} // namespace

float BWheel::HintAlpha() const {
    if (m_hintTime < m_hintFadeIn)
        return m_hintTime / m_hintFadeIn;
    if (m_hintTime < m_hintFadeOut)
        return 1.0f;
    return (m_hintDuration - m_hintTime) / (m_hintDuration - m_hintFadeOut);
}

void BWheel::DrawHint(float dt) {
    m_hintTime += dt;
    if (m_hintTime >= m_hintDuration) {
        m_hintActive = false;
        m_hintTime = m_hintDuration;
    }
    const float alpha = HintAlpha();
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    glPushMatrix();
    glEnable(GL_BLEND);
    if (m_hintOnButton)
        DrawButtonHint(alpha);
    else if (m_hintMove.kind == MOVE_Segment)
        DrawSegmentHint(alpha);
    else
        DrawRingHint(alpha);
    glPopMatrix();
    glPopAttrib();
}

// Three heads close in on the centre, four times over the hint's life.
void BWheel::DrawButtonHint(float alpha) const {
    Bind(Texture(TEX_HintHead));
    const float cycle = m_hintTime * 4.0f / m_hintDuration;
    const float c = cycle - std::floor(cycle);
    float pulse = 1.0f;
    if (c < 0.1f)
        pulse = c / 0.1f;
    else if (c > 0.9f)
        pulse = (1.0f - c) / 0.1f;
    glColor4f(1, 1, 1, pulse * alpha);
    const float h = 0.3f * m_ringWidth;
    for (float bearing : {60.0f, 180.0f, -60.0f}) {
        glPushMatrix();
        glRotatef(bearing, 0, 0, 1);
        // The head's picture is turned a quarter: it points from below
        // towards the centre.
        glTranslatef(0, 0.1f - 0.05f * c, 0);
        glBegin(GL_QUADS);
        glTexCoord2f(1, 1);
        glVertex2f(-h, -h);
        glTexCoord2f(1, 0);
        glVertex2f(h, -h);
        glTexCoord2f(0, 0);
        glVertex2f(h, h);
        glTexCoord2f(0, 1);
        glVertex2f(-h, h);
        glEnd();
        glPopMatrix();
    }
}

// A bar along the segment from one ring's middle to another's.
void BWheel::DrawSegmentHint(float alpha) const {
    const Move& m = m_hintMove;
    auto mid = [this](int ring) {
        return m_innerRadius + (static_cast<float>(ring) + 0.5f) * m_ringWidth;
    };
    const float lo = mid(std::min(m.fromRing, m.toRing));
    const float hi = mid(std::max(m.fromRing, m.toRing));
    const float w = 0.125f * m_ringWidth;
    glRotatef(-360.0f / static_cast<float>(m_numSegments) * static_cast<float>(m.fromSeg), 0, 0, 1);
    glColor4f(0.8f, 0.8f, 0.8f, alpha);
    Bind(Texture(TEX_HintFill));
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(-w, lo);
    glTexCoord2f(0, 0);
    glVertex2f(w, lo);
    glTexCoord2f(1, 0);
    glVertex2f(w, hi);
    glTexCoord2f(1, 1);
    glVertex2f(-w, hi);
    glEnd();
    // Tail and head face along the shaft, from the block's place to where
    // the move takes it (outward is local +y here).
    const float facing = m.toRing >= m.fromRing ? 90.0f : -90.0f;
    Bind(Texture(TEX_HintTail));
    Square(0, mid(m.fromRing), 0.25f * m_ringWidth, facing);
    Bind(Texture(TEX_HintHead));
    Square(0, mid(m.toRing), 0.3f * m_ringWidth, facing);
}

// An arc along the ring's middle, the shorter way from one segment to the
// other.
void BWheel::DrawRingHint(float alpha) const {
    const Move& m = m_hintMove;
    const int n = m_numSegments;
    int sDif = m.toSeg - m.fromSeg;
    if (sDif <= 0)
        sDif += n;
    assert(sDif > 0);
    const bool backwards = sDif > n / 2;
    const float notch = 2 * kPi / static_cast<float>(n);
    const float span = (backwards ? -(n - sDif) : sDif) * notch;
    const float start = static_cast<float>(m.fromSeg) * notch;
    const float radius = m_innerRadius + (static_cast<float>(m.fromRing) + 0.5f) * m_ringWidth;
    const float in = radius - 0.125f * m_ringWidth, out = radius + 0.125f * m_ringWidth;
    glColor4f(0.8f, 0.8f, 0.8f, alpha);
    Bind(Texture(TEX_HintFill));
    glBegin(GL_QUAD_STRIP);
    for (int j = 0; j <= kArcQuads; ++j) {
        const float a = start + span * static_cast<float>(j) / kArcQuads;
        const float s = 1.0f - static_cast<float>(j) / kArcQuads;
        glTexCoord2f(s, 0);
        glVertex2f(in * std::sin(a), in * std::cos(a));
        glTexCoord2f(s, 1);
        glVertex2f(out * std::sin(a), out * std::cos(a));
    }
    glEnd();
    const float toBearing = static_cast<float>(m.toSeg) * 360.0f / static_cast<float>(n);
    const float to = static_cast<float>(m.toSeg) * notch;
    Bind(Texture(TEX_HintTail));
    Square(radius * std::sin(start), radius * std::cos(start), 0.25f * m_ringWidth, 0.0f);
    Bind(Texture(TEX_HintHead));
    Square(radius * std::sin(to), radius * std::cos(to), 0.3f * m_ringWidth,
           -toBearing + (backwards ? 180.0f : 0.0f));
}

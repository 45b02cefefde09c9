#include "ProgressRing.h"

#include "Wheel.h"
#include "core/GameRandom.h"
#include "effects/SpriteQuad.h"
#include "media/CTexture.h"
#include "widgets/NidgetLook.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;

float Clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

// A sparkle's half size grows with the fill (ring units).
float SparkleHalfSize(float value) {
    return 0.05f * value + 0.02f;
}

// How far from its middle a turned sparkle reaches: its corner.
float SparkleReach(float value) {
    return SparkleHalfSize(value) * 1.5f;
}

// A sparkle bounces between the ring's edges, turning the other way at each.
void Rise(ProgressRing::Sparkle& s) {
    s.speed = 0.1f + 0.4f * EffectRandom::Unit();
    s.spin = 10.0f + 10.0f * EffectRandom::Unit();
}

} // namespace

ProgressRing::ProgressRing(float x, float y, float w, float h)
    : Nidget(x, y, w, h), m_backgroundList(glGenLists(2)), m_fillList(m_backgroundList + 1) {
    assert(m_backgroundList != 0);
    for (Sparkle& s : m_sparkles) {
        s.t = EffectRandom::Unit();
        s.angle = EffectRandom::Unit();
        Rise(s);
    }
    m_ringRadius = std::min(w, h) * 0.5f;
    Disable();
}

ProgressRing::~ProgressRing() {
    if (m_backgroundList != 0)
        glDeleteLists(m_backgroundList, 2);
}

void ProgressRing::SetValue(float v) {
    m_value = Clamp01(v);
    m_fillDirty = true;
}

void ProgressRing::SetTarget(float v) {
    m_target = Clamp01(v);
}

void ProgressRing::SetInnerRadius(float r) {
    m_innerRadius = std::min(1.0f, std::max(0.1f, r));
}

void ProgressRing::SetBackgroundColour(float r, float g, float b, float a) {
    const float c[4] = {r, g, b, a};
    std::copy(c, c + 4, m_backgroundColour);
}

void ProgressRing::SetFillColour(float r, float g, float b, float a) {
    const float c[4] = {r, g, b, a};
    std::copy(c, c + 4, m_fillColour);
    m_fillDirty = true;
}

void ProgressRing::SetFillTexture(CTexture* texture) {
    m_fillTexture = texture;
    m_fillDirty = true;
}

void ProgressRing::SetPosition(float x, float y) {
    Nidget::SetPosition(x, y);
}

void ProgressRing::SetSize(float w, float h) {
    Nidget::SetSize(w, h);
    m_ringRadius = std::min(w, h) * 0.5f;
}

void ProgressRing::SetAlpha(float a) {
    Nidget::SetAlpha(a);
    CompileBackground();
    CompileFill();
    m_fillDirty = false;
}

void ProgressRing::OnHide() {
    m_bandBeneath = false;
    m_stillFor = 0.0f;
}

void ProgressRing::SetInsideWheel(const Wheel* wheel) {
    m_insideWheel = wheel;
    m_bandBeneath = false;
    m_stillFor = 0.0f;
}

// In the ring's units before the window's shape is corrected, the wheel
// draws within its reach times its size of its centre, and the band no
// nearer the centre than the middle of its inner edge's chords. The same
// correction then stretches both: apart before, apart after.
bool ProgressRing::IsClearOfBand(const Wheel& wheel) const {
    const float nearest = m_ringRadius * m_innerRadius * std::cos(kPi / kSteps);
    const float reach = wheel.GetDrawnReach() * std::max(wheel.GetW(), wheel.GetH());
    return !wheel.IsHidden() && wheel.GetX() + wheel.GetW() / 2 == m_centreX &&
           wheel.GetY() + wheel.GetH() / 2 == m_centreY && reach < nearest;
}

void ProgressRing::Update(float dt) {
    if (m_target > m_value) {
        m_value = std::min(m_target, m_value + dt * m_speed);
        m_fillDirty = true;
    } else if (m_target < m_value) {
        m_value = std::max(m_target, m_value - dt * m_speed);
        m_fillDirty = true;
    }
    MoveSparkles(dt);
    // While the value moves (gliding, or set anew every frame as Arcade
    // Mode's drain is) the band changes under the sparkles every frame,
    // which only the ring's own look allows for: the band stays over the
    // wheel then, and goes beneath only once the value has rested a while.
    // It comes back over the wheel at once when the wheel reaches for it.
    const bool clear = m_insideWheel != nullptr && IsClearOfBand(*m_insideWheel);
    const bool rested = m_value == m_target && m_value == m_valueLastUpdate;
    m_valueLastUpdate = m_value;
    m_stillFor = clear && rested ? m_stillFor + dt : 0.0f;
    m_bandBeneath = m_stillFor >= kStillBeforeBeneath;
}

void ProgressRing::MoveSparkles(float dt) {
    for (Sparkle& s : m_sparkles) {
        s.t += dt * s.speed;
        s.angle += dt * s.spin;
        if (s.t > 1.0f) {
            s.t = 1.0f;
            Rise(s);
            s.speed = -s.speed;
            s.spin = -s.spin;
        } else if (s.t < 0.0f) {
            s.t = 0.0f;
            Rise(s);
        }
    }
}

// One band of the ring from angle `from` to `to`, the texture sampled along
// its middle column from the inner edge (v 0) to the outer (v 1). Its corners
// stand on fixed bearings (every kSteps-th of the circle, counted from the
// bottom) and at its two ends, so a fill that grows or shrinks changes only
// at its ends.
void ProgressRing::CompileBand(GLuint list, const float colour[4], CTexture* texture, float from,
                               float to) const {
    glNewList(list, GL_COMPILE);
    glColor4f(colour[0], colour[1], colour[2], colour[3] * m_alpha);
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT);
    if (texture != nullptr) {
        // The colour tints the picture: with the picture replacing it, as a
        // decal does over an opaque picture, the fill could not be told from
        // the empty ring.
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        texture->Bind();
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    const float step = 2 * kPi / kSteps;
    const float first = std::floor((from - kPi / 2) / step) + 1.0f;
    glBegin(GL_QUAD_STRIP);
    for (int i = -1; i <= kSteps; ++i) {
        float a = i < 0 ? from : kPi / 2 + (first + static_cast<float>(i)) * step;
        const bool last = !(a < to) || i == kSteps;
        if (last)
            a = to;
        glTexCoord2f(0.5f, 1.0f);
        glVertex2f(std::cos(a), std::sin(a));
        glTexCoord2f(0.5f, 0.0f);
        glVertex2f(m_innerRadius * std::cos(a), m_innerRadius * std::sin(a));
        if (last)
            break;
    }
    glEnd();
    glPopAttrib();
    glEndList();
}

void ProgressRing::CompileBackground() const {
    CompileBand(m_backgroundList, m_backgroundColour, m_backgroundTexture, 0.0f, 2 * kPi);
}

// The filled arc is centred on the bottom of the ring (y grows downwards).
void ProgressRing::CompileFill() const {
    CompileBand(m_fillList, m_fillColour, m_fillTexture, kPi / 2 - m_value * kPi,
                kPi / 2 + m_value * kPi);
}

void ProgressRing::Draw(float) {
    if (!m_bandBeneath)
        DrawBand();
    PushRingMatrix();
    DrawSparkles();
    glPopMatrix();
}

void ProgressRing::DrawBand() {
    CompileBackground();
    if (m_fillDirty) {
        CompileFill();
        m_fillDirty = false;
    }
    PushRingMatrix();
    glCallList(m_backgroundList);
    glCallList(m_fillList);
    glPopMatrix();
}

void ProgressRing::PushRingMatrix() const {
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(m_centreX, m_centreY, 0);
    glScalef(m_ringRadius, m_ringRadius, 1);
    float scaleX, scaleY;
    GetAspectScale(&scaleX, &scaleY);
    glScalef(scaleX, scaleY, 1);
}

// The ring's square with its sparkles, which move every frame and are told
// apart: the band is drawn again only when it changes.
bool ProgressRing::GetLook(NidgetLook* look) const {
    float scaleX, scaleY;
    GetAspectScale(&scaleX, &scaleY);
    GetBandLook(look);
    // The sparkles turn past the rim by at most their own reach.
    const float reach = m_ringRadius * (1.0f + SparkleReach(1.0f));
    look->box = ScreenBox::Around(m_centreX, m_centreY, reach * scaleX, reach * scaleY);
    look->Mix(m_sparkleTexture).Mix(m_bandBeneath);
    return true;
}

void ProgressRing::GetBandLook(NidgetLook* look) const {
    float scaleX, scaleY;
    GetAspectScale(&scaleX, &scaleY);
    look->box =
        ScreenBox::Around(m_centreX, m_centreY, m_ringRadius * scaleX, m_ringRadius * scaleY);
    // The fill's ends lie under the sparkles, drawn again every frame: a step
    // of the value that keeps them there changes nothing else.
    if (std::fabs(m_value - m_lookedValue) > kCoveredStep)
        ++m_valueJumps;
    m_lookedValue = m_value;
    look->Mix(m_valueJumps).Mix(m_alpha).Mix(m_innerRadius).Mix(scaleX).Mix(scaleY);
    look->Mix(m_backgroundColour).Mix(m_fillColour);
    look->Mix(m_backgroundTexture).Mix(m_fillTexture);
}

// The sparkles run along the band at both ends of the fill, turning.
void ProgressRing::GetMovingBoxes(std::vector<ScreenBox>* boxes) const {
    float scaleX, scaleY;
    GetAspectScale(&scaleX, &scaleY);
    const float e = kPi / 2 - m_value * kPi;
    const float reach = SparkleReach(m_value);
    for (float mirror : {1.0f, -1.0f}) {
        ScreenBox box;
        for (float r : {m_innerRadius, 1.0f}) {
            const float x = m_centreX + mirror * r * std::cos(e) * m_ringRadius * scaleX;
            const float y = m_centreY + r * std::sin(e) * m_ringRadius * scaleY;
            box.Include(ScreenBox::Around(x, y, reach * m_ringRadius * scaleX,
                                          reach * m_ringRadius * scaleY));
        }
        boxes->push_back(box);
    }
}

void ProgressRing::DrawSparkles() const {
    glColor4f(1, 1, 1, m_alpha);
    glPushAttrib(GL_TEXTURE_BIT | GL_ENABLE_BIT);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    if (m_sparkleTexture != nullptr)
        m_sparkleTexture->Bind();
    else
        glDisable(GL_TEXTURE_2D);
    const float e = kPi / 2 - m_value * kPi;
    const float s = SparkleHalfSize(m_value);
    for (const Sparkle& sp : m_sparkles) {
        const float r = m_innerRadius + (1.0f - m_innerRadius) * sp.t;
        for (float mirror : {1.0f, -1.0f}) {
            const float tex[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            SpriteQuad::Draw(mirror * r * std::cos(e), r * std::sin(e), s, sp.angle, 1.0f, 1.0f,
                             tex);
        }
    }
    glPopAttrib();
}

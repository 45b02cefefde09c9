/*
 * Shows formatted text that moves vertically, grows to a limit and fades at the end of its life.
 * The setters supply the numbers and Update advances them until the life is spent. Draw and
 * GetBounds both take their position from Placed, so the reported box and the drawn text stay in
 * step.
 */
#include "effects/ExpandingTextEffect.h"

#include "media/NFont.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdarg>
#include <cstdio>

ExpandingTextEffect::ExpandingTextEffect(NFont* font, float x, float y)
    : Effect(x, y), m_font(font) {}

void ExpandingTextEffect::SetText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(m_text, sizeof m_text, format, args);
    va_end(args);
}

void ExpandingTextEffect::SetLife(float life, float fadeTime) {
    m_life = life;
    m_fadeTime = fadeTime;
}

void ExpandingTextEffect::SetScaling(float start, float maximum, float speed) {
    m_scale = start;
    m_maxScale = maximum;
    m_scaleSpeed = speed;
}

void ExpandingTextEffect::SetMotion(float acceleration, float maximumSpeed) {
    m_acceleration = acceleration;
    m_maxSpeed = maximumSpeed;
}

void ExpandingTextEffect::SetColour(float r, float g, float b, float a) {
    m_r = r;
    m_g = g;
    m_b = b;
    m_a = a;
}

bool ExpandingTextEffect::Update(float dt) {
    m_life -= dt;
    if (m_life <= 0)
        return true;
    if (m_life < m_fadeTime)
        m_a = m_life / m_fadeTime;
    // The limit holds in both directions and must not be negative, since clamp needs its lower
    // bound no greater than its upper one.
    m_speed = std::clamp(m_speed + m_acceleration * dt, -m_maxSpeed, m_maxSpeed);
    m_y += m_speed * dt;
    // A starting scale above the maximum is cut to it on the first update.
    m_scale = std::min(m_scale + m_scaleSpeed * dt, m_maxScale);
    return false;
}

// Centring is done here, by the grown size; the font's own centring would
// use the unscaled width. Calls use(x, y) with the font uncentred, where x
// and y are what Print is given under a model-view scaled by m_scale.
template <typename Use> void ExpandingTextEffect::Placed(Use use) const {
    float w = 0, h = 0;
    MeasureText(m_font, &w, &h, "%s", m_text);
    // The font is shared, so its centring is saved here and put back after use; otherwise other
    // text would lose it.
    const bool centred = m_font->IsCentred();
    const float centreX = m_font->GetCentreX();
    m_font->SetCentred(false);
    // A text 40 wide at scale 3 covers 120, so with m_x = 100 it starts at 40.
    use(m_x - w * m_scale / 2, m_y - h * m_scale / 2);
    m_font->SetCentred(centred, centreX);
}

void ExpandingTextEffect::Draw(float) {
    Placed([this](float x, float y) {
        glPushMatrix();
        glScalef(m_scale, m_scale, 1);
        glColor4f(m_r, m_g, m_b, m_a);
        // The stored text is already formatted; passing it through "%s" keeps a percent sign in it
        // from being read as a format.
        Print(m_font, x, y, 1, 0, "%s", m_text);
        glPopMatrix();
    });
}

bool ExpandingTextEffect::GetBounds(ScreenBox* box) const {
    bool drawn = false;
    *box = ScreenBox{};
    if (m_font == nullptr)
        return true;
    Placed([&](float x, float y) {
        float b[4];
        drawn = PrintedBox(*m_font, m_text, x, y, 1, m_scale, b);
        if (drawn)
            *box = {b[0], b[1], b[2], b[3]};
    });
    return true;
}

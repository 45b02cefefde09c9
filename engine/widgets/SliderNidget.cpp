/*
 * Turns mouse and arrow key input into a value from 0 to 1 and draws a track with the thumb placed
 * by that value. A press on the thumb starts a drag, which Update follows until MouseUp, while a
 * press elsewhere on the track makes one limited step. Both move the value through MoveToward,
 * which, like FocusKey, ends in Report to tell the parent. Thumb and mouse positions are relative
 * to the slider's top-left corner; m_x and m_y are added for drawing.
 */
#include "widgets/SliderNidget.h"

#include "core/AppHost.h"
#include "core/ScreenManager.h"
#include "media/CTexture.h"
#include "platform/WindowMessages.h"
#include "widgets/FocusFrame.h"
#include "widgets/NidgetLook.h"

#include <algorithm>
#include <cmath>

SliderNidget::SliderNidget(float x, float y, float w, float h, bool horizontal)
    : Nidget(x, y, w, h), m_horizontal(horizontal) {
    // The thumb takes a tenth of the track's length and its full breadth, which leaves nine tenths
    // to travel. MoveToward divides by that travel, so the length must not be zero.
    m_thumbWidth = horizontal ? w / 10 : w;
    m_thumbHeight = horizontal ? h : h / 10;
    m_travel = horizontal ? w - w / 10 : h - h / 10;
}

void SliderNidget::SetTrackImage(CTexture* texture, const float u[4], const float v[4]) {
    m_track.texture = texture;
    std::copy(u, u + 4, m_track.u);
    std::copy(v, v + 4, m_track.v);
}

void SliderNidget::SetThumbImage(CTexture* texture, const float u[4], const float v[4]) {
    m_thumb.texture = texture;
    std::copy(u, u + 4, m_thumb.u);
    std::copy(v, v + 4, m_thumb.v);
}

// The parent is not told of a value set here, so its OnValueChanged can call this without looping.
void SliderNidget::SetValue(float value) {
    m_value = std::clamp(value, 0.0f, 1.0f);
}

float SliderNidget::ThumbLeft() const {
    return m_horizontal ? m_value * m_travel : (m_w - m_thumbWidth) / 2;
}

float SliderNidget::ThumbTop() const {
    return m_horizontal ? (m_h - m_thumbHeight) / 2 : m_value * m_travel;
}

void SliderNidget::MoveToward(float mouseX, float mouseY, bool stepLimited) {
    const float m = m_horizontal ? mouseX : mouseY;
    const float size = m_horizontal ? m_thumbWidth : m_thumbHeight;
    // Centres the thumb on the mouse. With a width of 0.5 the thumb is 0.05 and the travel 0.45,
    // so a mouse at 0.4 gives 0.375 / 0.45, about 0.83; a limited step from 0.5 stops at 0.6.
    const float target = (m - size / 2) / m_travel;
    if (stepLimited && std::fabs(target - m_value) >= m_maxStep)
        m_value += target > m_value ? m_maxStep : -m_maxStep;
    else
        m_value = target;
    m_value = std::clamp(m_value, 0.0f, 1.0f);
    Report();
}

void SliderNidget::Report() {
    if (m_value != m_reportedValue) {
        m_reportedValue = m_value;
        if (m_parent)
            m_parent->OnValueChanged(this);
    }
}

bool SliderNidget::FocusKey(int key, bool) {
    const int less = m_horizontal ? VK_LEFT : VK_UP, more = m_horizontal ? VK_RIGHT : VK_DOWN;
    if (key != less && key != more)
        return false;
    m_value = std::clamp(m_value + (key == more ? m_maxStep : -m_maxStep), 0.0f, 1.0f);
    Report();
    // The key counts as used even at the end of the range, where the value stays put, so the focus
    // does not move off.
    return true;
}

void SliderNidget::MouseDown(int) {
    float mx = 0, my = 0;
    GetLocalMouse(&mx, &my);
    const float left = ThumbLeft(), top = ThumbTop();
    if (mx >= left && mx <= left + m_thumbWidth && my >= top && my <= top + m_thumbHeight) {
        // The press itself leaves the value alone. No grab offset is kept, so the next Update that
        // runs centres the thumb on the mouse.
        m_dragging = true;
        m_dragStartX = mx;
        m_dragStartY = my;
        return;
    }
    MoveToward(mx, my, true);
}

void SliderNidget::Update(float) {
    const AppHost* host = GetHost();
    // A paused host holds the drag without ending it; with no host the slider counts as running.
    if (!m_dragging || (host && host->IsPaused()))
        return;
    float mx = 0, my = 0;
    GetLocalMouse(&mx, &my);
    MoveToward(mx, my, false);
}

void SliderNidget::MouseUp(int) {
    // A press on the track started no drag, so its release must not move the value again.
    if (!m_dragging)
        return;
    m_dragging = false;
    float mx = 0, my = 0;
    GetLocalMouse(&mx, &my);
    MoveToward(mx, my, false);
}

void SliderNidget::Attach(ScreenManager* manager) {
    Nidget::Attach(manager);
    // A drag cut short before its MouseUp must not go on following the mouse once the slider is
    // attached again.
    m_dragging = false;
}

void SliderNidget::DrawQuad(const Image& image, float x, float y, float w, float h) const {
    // Without an image the quad is plain: never whatever texture is bound.
    if (image.texture) {
        glEnable(GL_TEXTURE_2D);
        image.texture->Bind();
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glBegin(GL_QUADS);
    glTexCoord2f(image.u[0], image.v[0]);
    glVertex2f(x, y);
    glTexCoord2f(image.u[1], image.v[1]);
    glVertex2f(x + w, y);
    glTexCoord2f(image.u[2], image.v[2]);
    glVertex2f(x + w, y + h);
    glTexCoord2f(image.u[3], image.v[3]);
    glVertex2f(x, y + h);
    glEnd();
}

// The track, the thumb where it stands, and the focus frame round them.
bool SliderNidget::GetLook(NidgetLook* look) const {
    *look = NidgetLook{};
    const float thumbX = m_x + ThumbLeft(), thumbY = m_y + ThumbTop();
    look->box = {m_x, m_y, m_x + m_w, m_y + m_h};
    look->box.Include({thumbX, thumbY, thumbX + m_thumbWidth, thumbY + m_thumbHeight});
    if (HasKeyFocus())
        look->box.Include(FocusFrame::Bounds(*this));
    look->Mix(HasKeyFocus()).Mix(look->box).Mix(m_track.texture).Mix(m_track.u).Mix(m_track.v);
    look->Mix(m_thumb.texture).Mix(m_thumb.u).Mix(m_thumb.v);
    return true;
}

void SliderNidget::Draw(float) {
    if (HasKeyFocus())
        FocusFrame::DrawAround(*this);
    glColor4f(1, 1, 1, 1);
    DrawQuad(m_track, m_x, m_y, m_w, m_h);
    glColor4f(0.5f, 0.5f, 0.5f, 1);
    DrawQuad(m_thumb, m_x + ThumbLeft(), m_y + ThumbTop(), m_thumbWidth, m_thumbHeight);
}

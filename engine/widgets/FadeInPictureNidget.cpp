/*
 * Moves a brightness between 0 and 1 through three states, and Draw uses it as the picture's grey
 * level. When the fade-out ends or is clicked away, the next screen takes this one's place in the
 * manager. With the default speed of 1 and hold of 3 the run takes about five seconds.
 */
#include "widgets/FadeInPictureNidget.h"

#include "core/ScreenManager.h"

FadeInPictureNidget::FadeInPictureNidget() : PictureNidget(0, 0, 1, 1) {}

void FadeInPictureNidget::Configure(float speed, float holdTime, Nidget* next) {
    m_speed = speed;
    m_holdTime = holdTime;
    m_next = next;
}

void FadeInPictureNidget::ReplaceByNext() {
    if (m_next == nullptr || m_manager == nullptr)
        return;
    m_manager->RemoveScreen(this);
    m_manager->AddScreen(m_next);
    ReleaseImage(); // shown once
}

void FadeInPictureNidget::Update(float dt) {
    switch (m_state) {
    case STATE_FadingIn:
        m_brightness += dt * m_speed;
        if (m_brightness > 1.0f) {
            m_brightness = 1.0f;
            m_state = STATE_Holding;
            m_holdTimer = 0.0f;
        }
        break;
    case STATE_Holding:
        m_holdTimer += dt;
        if (m_holdTimer > m_holdTime) {
            m_state = STATE_FadingOut;
            m_brightness = 1.0f;
            m_holdTimer = 0.0f;
        }
        break;
    default:
        m_brightness -= dt * m_speed;
        if (m_brightness < 0.0f) {
            m_brightness = 0.0f;
            // The state stays at fading out, so each later Update comes back here and asks again.
            if (IsNextHeld())
                break; // black until the next screen is ready
            m_state = STATE_FadingIn;
            ReplaceByNext();
        }
        break;
    }
}

void FadeInPictureNidget::Draw(float) {
    m_r = m_g = m_b = m_brightness;
    DrawPicture();
}

void FadeInPictureNidget::MouseUp(int) {
    // The fade-out starts from the current brightness: a click at 0.4 fades down from 0.4.
    if (m_state != STATE_FadingOut)
        m_state = STATE_FadingOut;
    else if (!IsNextHeld())
        ReplaceByNext();
}

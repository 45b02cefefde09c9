#pragma once
// A full-window picture that fades in from black, holds, fades out to black
// and then replaces itself by the next screen. A click skips the hold; a
// second click skips the fade-out. The next screen may be made while the
// picture shows (a game loading behind its splash): until it is ready, the
// picture waits in black after its fade-out.
#include "widgets/PictureNidget.h"

#include <functional>

class FadeInPictureNidget : public PictureNidget {
public:
    enum { STATE_FadingIn = 0, STATE_Holding = 1, STATE_FadingOut = 2 };

    FadeInPictureNidget();
    void Configure(float speed, float holdTime, Nidget* next);
    // While busy says true, the next screen is not shown.
    void HoldNextWhile(std::function<bool()> busy) { m_busy = std::move(busy); }

    void Update(float dt) override;
    void Draw(float dt) override;
    void MouseUp(int button) override;
    const char* GetScreenName() const override { return "splash"; }

    int GetState() const { return m_state; }
    float GetBrightness() const { return m_brightness; }

private:
    void ReplaceByNext();
    bool IsNextHeld() const { return m_busy && m_busy(); }

    float m_speed = 1.0f;
    float m_holdTime = 3.0f;
    float m_brightness = 0.0f;
    float m_holdTimer = 0.0f;
    int m_state = STATE_FadingIn;
    Nidget* m_next = nullptr;
    std::function<bool()> m_busy;
};

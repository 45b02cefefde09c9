#pragma once
// Text that rises and grows while it fades: the score pop-up. It stays
// centred on its x (and y) as it grows. The font is not owned; the game
// passes one of its shared fonts.
#include "widgets/Effect.h"

class NFont;

class ExpandingTextEffect : public Effect {
public:
    static constexpr int kTextSize = 500;

    ExpandingTextEffect(NFont* font, float x, float y);

    // printf-style; longer text is cut at 499 characters.
    void SetText(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SetLife(float life, float fadeTime);
    void SetScaling(float start, float maximum, float speed);
    // Vertical acceleration (negative rises) and the greatest vertical speed.
    void SetMotion(float acceleration, float maximumSpeed);
    void SetColour(float r, float g, float b, float a);

    bool Update(float dt) override;
    void Draw(float dt) override;
    bool GetBounds(ScreenBox* box) const override;

    const char* GetText() const { return m_text; }
    float GetScale() const { return m_scale; }
    float GetSpeed() const { return m_speed; }
    float GetLifeLeft() const { return m_life; }
    float GetColourAlpha() const { return m_a; }

private:
    template <typename Use> void Placed(Use use) const;

    float m_acceleration = 0;
    float m_speed = 0;
    float m_maxSpeed = 1;
    NFont* m_font;
    float m_r = 1, m_g = 1, m_b = 1, m_a = 1;
    char m_text[kTextSize] = {};
    float m_life = 4;
    float m_maxScale = 4;
    float m_scaleSpeed = 0;
    float m_scale = 3;
    float m_fadeTime = 2;
};

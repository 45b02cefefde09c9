#pragma once
// A ring drawn around the wheel whose filled arc, growing up both sides from
// the bottom, shows how far the level has come. The arc glides towards the
// value it is given, and sixteen sparkles run up and down both of its ends.
#include "widgets/Nidget.h"

#include <GL/gl.h>

class CTexture;
class Wheel;

class ProgressRing : public Nidget {
public:
    static constexpr int kSparkles = 16;
    static constexpr int kSteps = 64;

    ProgressRing(float x, float y, float w, float h);
    ~ProgressRing() override;

    void SetValue(float v);
    float GetValue() const { return m_value; }
    void SetTarget(float v);
    float GetTarget() const { return m_target; }
    void SetSpeed(float s) { m_speed = s < 0.0f ? 0.0f : s; }
    void SetInnerRadius(float r);
    float GetInnerRadius() const { return m_innerRadius; }
    void SetBackgroundColour(float r, float g, float b, float a);
    void SetBackgroundTexture(CTexture* texture) { m_backgroundTexture = texture; }
    void SetFillColour(float r, float g, float b, float a);
    void SetFillTexture(CTexture* texture);
    // The picture of the sparkles at the fill's two ends (plain without one).
    void SetSparkleTexture(CTexture* texture) { m_sparkleTexture = texture; }
    bool IsFilling() const { return m_target > m_value; }
    float GetRadius() const { return m_ringRadius; }

    // The wheel drawn inside the ring (null for none). The band and the wheel
    // are drawn over the same pixels only where the wheel reaches past its
    // rim, so while nothing it draws does, the band can be drawn beneath it
    // instead of over it, by a RingBand placed before it, with the same
    // pixels: the wheel at rest then keeps the band in the copy of its box,
    // and the band is no longer blended again over that copy every frame its
    // glints move. Decided in Update, after the wheel's own.
    void SetInsideWheel(const Wheel* wheel);
    bool IsBandBeneath() const { return m_bandBeneath && !IsHidden(); }
    // Whether everything the wheel draws this frame keeps clear of the band.
    bool IsClearOfBand(const Wheel& wheel) const;
    // The band (the full ring, then the filled arc) where the ring stands.
    void DrawBand();
    // The look of the band alone: its square and a key of all it draws.
    void GetBandLook(NidgetLook* look) const;

    struct Sparkle {
        float t = 0, angle = 0, speed = 0, spin = 0;
    };
    const Sparkle& GetSparkle(int i) const { return m_sparkles[i]; }

    void Update(float dt) override;
    void Draw(float dt) override;
    bool GetLook(NidgetLook* look) const override;
    void GetMovingBoxes(std::vector<ScreenBox>* boxes) const override;
    void SetPosition(float x, float y) override;
    void SetSize(float w, float h) override;
    void SetAlpha(float a) override;
    void OnHide() override;

private:
    void CompileBand(GLuint list, const float colour[4], CTexture* texture, float from,
                     float to) const;
    void CompileBackground() const;
    void CompileFill() const;
    void MoveSparkles(float dt);
    void DrawSparkles() const;
    // The ring's transform: its centre, its radius, the window's shape.
    void PushRingMatrix() const;

    float m_value = 0.0f;
    float m_target = 0.0f;
    float m_speed = 0.0f;
    GLuint m_backgroundList;
    GLuint m_fillList;
    bool m_fillDirty = true;
    float m_ringRadius = 0.5f;
    float m_innerRadius = 0.8f;
    float m_backgroundColour[4] = {1, 0, 0, 0.5f};
    CTexture* m_backgroundTexture = nullptr;
    float m_fillColour[4] = {1, 0, 0, 0.5f};
    CTexture* m_fillTexture = nullptr;
    CTexture* m_sparkleTexture = nullptr;
    Sparkle m_sparkles[kSparkles];
    // The largest step of the value whose change the sparkles' boxes cover.
    static constexpr float kCoveredStep = 0.008f;
    mutable float m_lookedValue = 0.0f;
    mutable unsigned m_valueJumps = 0;
    const Wheel* m_insideWheel = nullptr;
    bool m_bandBeneath = false;
    float m_stillFor = 0.0f; // seconds the value has rested with the wheel clear
    float m_valueLastUpdate = 0.0f;
    static constexpr float kStillBeforeBeneath = 0.5f;
};

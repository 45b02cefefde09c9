#pragma once
// A ring drawn around the wheel whose filled arc, growing up both sides from
// the bottom, shows how far the level has come. The arc glides towards the
// value it is given, and sixteen sparkles run up and down both of its ends.
#include "widgets/Nidget.h"

#include <GL/gl.h>

class CTexture;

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

private:
    void CompileBand(GLuint list, const float colour[4], CTexture* texture, float from,
                     float to) const;
    void CompileBackground() const;
    void CompileFill() const;
    void MoveSparkles(float dt);
    void DrawSparkles() const;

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
};

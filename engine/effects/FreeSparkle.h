#pragma once
// A sparkle that flies across the window: homing sparkles (mode 0) steer
// towards a target, shed tiny particles into their owner and keep a trail;
// straight ones (mode 1) burst outwards, keep only a trail and never fade.
// Positions are normalised window units (0..1, y down).
#include "effects/SparkleTrail.h"
#include "effects/Vec2.h"
#include "widgets/Effect.h"

class BlockGlint;
class CTexture;

class FreeSparkle : public Effect {
public:
    enum { MODE_Homing = 0, MODE_Straight = 1 };
    enum { TRAIL_Only = 2, TRAIL_AndParticles = 3 };
    static constexpr float kMaxSpeed = 0.3f;

    // texture is not owned. A short life lasts 0.15..0.35 s instead of
    // 1.5..3 s (homing sparkles only).
    FreeSparkle(float x, float y, float halfSize, float angle, CTexture* texture, int mode,
                bool shortLife);
    // A sparkle rising from a block's glint, with the glint's half-size and
    // rotation. The wheel converts the glint's position to window units
    // (screenX, screenY) before it calls this.
    FreeSparkle(const BlockGlint& glint, float screenX, float screenY, CTexture* texture, int mode,
                bool shortLife);

    // The point a homing sparkle flies to; every creator sets it.
    void SetTarget(float x, float y) { m_target.Set(x, y); }

    bool Update(float dt) override;
    // The trail lies beneath its nidget's effects; the sparkle over them.
    void DrawBeneath(float dt) override;
    void Draw(float dt) override;
    bool GetBounds(ScreenBox* box) const override;
    // The sprite's box and each segment of the trail on its own.
    bool AddBoundsPieces(std::vector<ScreenBox>* boxes) const override;

    const Vec2& GetPosition() const { return m_position; }
    const Vec2& GetVelocity() const { return m_velocity; }
    const Vec2& GetTarget() const { return m_target; }
    const Vec2& GetAccelerationScale() const { return m_accelerationScale; }
    float GetHalfSize() const { return m_halfSize; }
    float GetAngle() const { return m_angle; }
    float GetSpin() const { return m_spin; }
    float GetLifetime() const { return m_lifetime; }
    float GetFadeTime() const { return m_fadeTime; }
    float GetDrawAlpha() const { return m_drawAlpha; }
    int GetMode() const { return m_mode; }
    int GetTrailKind() const { return m_trailKind; }
    const SparkleTrail& GetTrail() const { return m_trail; }

private:
    void InitHoming(bool shortLife);
    void InitStraight();
    void Move(float dt);
    void LeaveTraces();
    void DrawSprite() const;
    ScreenBox SpriteBounds() const;

    CTexture* m_texture;
    float m_halfSize;
    float m_angle;
    float m_lifetime = 0.0f;
    float m_fadeTime = 0.0f;
    int m_mode;
    Vec2 m_velocity;
    Vec2 m_accelerationScale;
    Vec2 m_target;
    Vec2 m_position;
    float m_spin = 0.0f;
    float m_maxSpeed = kMaxSpeed;
    float m_drawAlpha = 0.0f;
    float m_colour[3] = {1, 1, 1};
    int m_trailKind = TRAIL_AndParticles;
    SparkleTrail m_trail;
};

#pragma once
// One of the tiny particles a homing sparkle sheds every frame: it starts a
// little behind the sparkle, drifts backwards, sinks, spins and fades over
// about a second.
#include "effects/Vec2.h"
#include "widgets/Effect.h"

class CTexture;

class SparklePooEffect2 : public Effect {
public:
    static constexpr float kMaxSpeed = 0.04f;
    static constexpr float kDamping = 0.99f;

    // Shed by a sparkle at position flying with velocity. It draws with the
    // host's shared particle texture (plain without one).
    SparklePooEffect2(const Vec2& position, const Vec2& velocity);

    bool Update(float dt) override;
    void Draw(float dt) override;
    bool AddToBatch(SpriteBatch* batch) const override;
    bool IsParticle() const override { return true; }
    bool GetBounds(ScreenBox* box) const override;

    const Vec2& GetPosition() const { return m_position; }
    const Vec2& GetVelocity() const { return m_velocity; }
    const Vec2& GetAcceleration() const { return m_acceleration; }
    float GetAngle() const { return m_angle; }
    float GetSpin() const { return m_spin; }
    float GetHalfSize() const { return m_halfSize; }
    float GetLifetime() const { return m_lifetime; }

private:
    float m_colour[4] = {1, 1, 1, 1};
    Vec2 m_position;
    Vec2 m_velocity;
    Vec2 m_acceleration;
    float m_damping = kDamping;
    float m_maxSpeed = kMaxSpeed;
    float m_angle = 0.0f;
    float m_spin = 0.0f;
    float m_halfSize = 0.0f;
    float m_lifetime = 0.0f;
};

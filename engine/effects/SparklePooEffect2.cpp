/*
 * Flies and fades one particle whose course is set in the constructor from the sparkle's position
 * and velocity plus some random spread. Update ages it first and reports its end before moving it.
 * Draw goes through AddToBatch with a batch of its own, so a particle looks the same alone or
 * gathered.
 */
#include "effects/SparklePooEffect2.h"

#include "core/AppHost.h"
#include "core/GameRandom.h"
#include "effects/SpriteBatch.h"
#include "effects/SpriteQuad.h"
#include "widgets/Nidget.h"

SparklePooEffect2::SparklePooEffect2(const Vec2& position, const Vec2& velocity)
    : Effect(position.x, position.y), m_position(position) {
    // Backwards from the sparkle's flight, give or take 30 degrees.
    Vec2 back = velocity;
    back.Normalise();
    back *= -1.0f;
    back.Rotate(EffectRandom::Unit() * 60.0f - 30.0f);
    // The turned direction serves both the start offset (0.01..0.05 units) and the velocity
    // (0.02..0.04 units a second, within kMaxSpeed).
    m_position += back * (EffectRandom::Unit() * 0.04f + 0.01f);
    m_velocity = back * (EffectRandom::Unit() * 0.02f + 0.02f);
    m_acceleration.Set(0.0f, EffectRandom::Unit() * 0.2f + 0.3f);
    m_angle = EffectRandom::Unit() * 360.0f;
    m_spin = EffectRandom::Unit() * 1440.0f - 720.0f;
    m_halfSize = (EffectRandom::Unit() * 0.7f + 0.3f) * 0.006f;
    m_lifetime = EffectRandom::Unit() * 0.4f + 0.8f;
    m_x = m_position.x;
    m_y = m_position.y;
}

bool SparklePooEffect2::Update(float dt) {
    m_lifetime -= dt;
    if (m_lifetime <= 0.0f)
        return true;
    m_angle += m_spin * dt;
    // The downward pull soon wins: at 0.4 it adds 0.04 in 0.1 s, so the speed limit, not the
    // acceleration, sets how fast the particle sinks.
    m_velocity += m_acceleration * dt;
    m_velocity *= m_damping;
    m_velocity.Limit(m_maxSpeed);
    m_position += m_velocity * dt;
    m_x = m_position.x;
    m_y = m_position.y;
    return false;
}

void SparklePooEffect2::Draw(float) {
    SpriteBatch batch;
    AddToBatch(&batch);
    batch.Flush();
}

bool SparklePooEffect2::AddToBatch(SpriteBatch* batch) const {
    const AppHost* host = m_owner != nullptr ? m_owner->GetHost() : nullptr;
    // The seconds left serve as alpha: 0.5 s gives half of m_alpha. With m_alpha at 1, OpenGL
    // clamps values over 1, so the fade shows only in the last second.
    const float colour[4] = {m_colour[0], m_colour[1], m_colour[2],
                             m_colour[3] * m_lifetime * m_alpha};
    float corners[4][2];
    SpriteQuad::Corners(m_position.x, m_position.y, m_halfSize, m_angle, 1.0f, 1.0f, corners);
    batch->Add(host != nullptr ? host->GetParticleTexture() : nullptr, colour, corners,
               SpriteQuad::kTexture);
    return true;
}

bool SparklePooEffect2::GetBounds(ScreenBox* box) const {
    *box = SpriteQuad::Bounds(m_position.x, m_position.y, m_halfSize);
    return true;
}

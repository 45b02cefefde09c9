/*
 * Moves, ages and draws one flying sparkle. The constructor draws its random spin and target, then
 * one of two set-ups, chosen by mode, fixes its velocity, life and trail kind. Each Update moves
 * first, then ages, then works out the alpha for drawing, and only a sparkle that lives on leaves
 * traces at its new place. DrawBeneath and Draw both use that alpha. The sprite's bounds use the
 * same position, half-size and aspect scale as its drawing, so the two must change together.
 */
#include "effects/FreeSparkle.h"

#include "core/AppHost.h"
#include "core/GameRandom.h"
#include "effects/BlockGlint.h"
#include "effects/SparklePooEffect2.h"
#include "effects/SpriteQuad.h"
#include "media/CTexture.h"
#include "widgets/Nidget.h"

#include <GL/gl.h>

namespace {
// -1..1
float Signed() {
    return EffectRandom::Unit() * 2.0f - 1.0f;
}
} // namespace

FreeSparkle::FreeSparkle(float x, float y, float halfSize, float angle, CTexture* texture, int mode,
                         bool shortLife)
    : Effect(x, y), m_texture(texture), m_halfSize(halfSize), m_angle(angle), m_mode(mode),
      m_position(x, y) {
    m_spin = EffectRandom::Unit() * 360.0f - 180.0f;
    // The x is drawn in a statement of its own because C++ leaves the order of argument evaluation
    // open, and two draws inside one call could swap. The target lies within -0.45..0.4 by
    // 0.5..0.55 until SetTarget replaces it.
    const float tx = EffectRandom::Unit() * 0.85f - 0.45f;
    m_target.Set(tx, EffectRandom::Unit() * 0.05f + 0.5f);
    if (mode == MODE_Straight)
        InitStraight();
    else
        InitHoming(shortLife);
    m_drawAlpha = m_alpha;
}

FreeSparkle::FreeSparkle(const BlockGlint& glint, float screenX, float screenY, CTexture* texture,
                         int mode, bool shortLife)
    : FreeSparkle(screenX, screenY, glint.GetHalfSize(), glint.GetRotation(), texture, mode,
                  shortLife) {}

void FreeSparkle::InitHoming(bool shortLife) {
    const float e = EffectRandom::Unit() * 0.1f + 0.3f;
    m_accelerationScale.Set(e, e);
    const float vx = Signed();
    m_velocity.Set(vx, Signed());
    m_lifetime =
        shortLife ? EffectRandom::Unit() * 0.2f + 0.15f : EffectRandom::Unit() * 1.5f + 1.5f;
    // The last tenth of the life is the fade: a 2 s life fades for 0.2 s, and with 0.1 s left
    // Update halves the alpha.
    m_fadeTime = m_lifetime / 10.0f;
    m_trailKind = TRAIL_AndParticles;
}

void FreeSparkle::InitStraight() {
    m_trailKind = TRAIL_Only;
    m_accelerationScale.Clear();
    const float vx = Signed();
    m_velocity.Set(vx, Signed());
    m_velocity.Normalise();
    // A straight sparkle keeps this speed, above kMaxSpeed, since Move steers and limits only the
    // others: 0.5 units a second for 0.4..0.45 s carries it 0.2..0.225 units.
    m_velocity *= 0.5f;
    m_lifetime = EffectRandom::Unit() * 0.05f + 0.4f;
    // The alpha is still 0 here (it comes with AddEffect), so a straight
    // sparkle has no fade: it stays fully visible to its end.
    m_fadeTime = m_alpha * 0.1f;
}

bool FreeSparkle::Update(float dt) {
    Move(dt);
    m_angle += dt * m_spin;
    m_lifetime -= dt;
    if (m_lifetime <= 0.0f)
        return true;
    m_drawAlpha = m_alpha;
    if (m_lifetime < m_fadeTime)
        m_drawAlpha = m_alpha * m_lifetime / m_fadeTime;
    LeaveTraces();
    return false;
}

void FreeSparkle::Move(float dt) {
    if (m_mode != MODE_Straight) {
        Vec2 towards = m_target - m_position;
        towards.Normalise();
        m_velocity += towards.Scaled(m_accelerationScale) * dt;
        m_velocity.Limit(m_maxSpeed);
    }
    m_position += m_velocity * dt;
    // Keeps the base class's position in step with m_position, which the drawing and the bounds
    // use.
    m_x = m_position.x;
    m_y = m_position.y;
}

void FreeSparkle::LeaveTraces() {
    // Particles need an owner to live in; the trail grows without one.
    if (m_trailKind == TRAIL_AndParticles && m_owner)
        m_owner->AddEffect(new SparklePooEffect2(m_position, m_velocity));
    if (m_trailKind == TRAIL_AndParticles || m_trailKind == TRAIL_Only)
        m_trail.AddPoint(m_position);
}

void FreeSparkle::DrawBeneath(float) {
    const AppHost* host = m_owner != nullptr ? m_owner->GetHost() : nullptr;
    m_trail.Draw(m_drawAlpha * m_alpha, host != nullptr ? host->GetTrailTexture() : nullptr);
}

void FreeSparkle::Draw(float) {
    DrawSprite();
}

bool FreeSparkle::GetBounds(ScreenBox* box) const {
    *box = SpriteBounds();
    box->Include(m_trail.GetBounds());
    return true;
}

// Separate boxes cover far less than their union when a long trail runs diagonally.
bool FreeSparkle::AddBoundsPieces(std::vector<ScreenBox>* boxes) const {
    boxes->push_back(SpriteBounds());
    m_trail.AddSegmentBoxes(boxes);
    return true;
}

ScreenBox FreeSparkle::SpriteBounds() const {
    float sx = 1.0f, sy = 1.0f;
    if (m_owner != nullptr)
        m_owner->GetAspectScale(&sx, &sy);
    return SpriteQuad::Bounds(m_position.x, m_position.y, m_halfSize, sx, sy);
}

void FreeSparkle::DrawSprite() const {
    if (m_texture) {
        glEnable(GL_TEXTURE_2D);
        m_texture->Bind();
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glColor4f(m_colour[0], m_colour[1], m_colour[2], m_drawAlpha * m_alpha);
    float sx = 1.0f, sy = 1.0f;
    if (m_owner != nullptr)
        m_owner->GetAspectScale(&sx, &sy);
    SpriteQuad::Draw(m_position.x, m_position.y, m_halfSize, m_angle, sx, sy);
}

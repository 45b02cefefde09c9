/*
 * Moves and draws one small sprite inside a ring cell. Each unpaused Update measures the cell,
 * picks a target bearing, radius and size, eases the current values toward them and turns the
 * result into the x and y that Draw uses. The resting place is held as two offsets relative to the
 * cell, so it follows the ring's rotation; Drift nudges them last, for the next frame to aim at.
 * The pulse is a three-state cycle started in ChooseTargets and carried on in Resize.
 */
#include "effects/BlockGlint.h"

#include "core/GameRandom.h"
#include "effects/SpriteQuad.h"
#include "media/CTexture.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kBaseTurn = 1.3089969f; // 5 pi / 12 radians per second

// Into 0..2 pi.
float Wrap(float a) {
    // fmod keeps the sign of its argument, so a negative angle needs one more turn: -0.5 becomes
    // about 5.78.
    a = std::fmod(a, kTwoPi);
    return a < 0.0f ? a + kTwoPi : a;
}

// The shorter way round, -pi..pi.
float Shortest(float a) {
    a = Wrap(a);
    return a > kPi ? a - kTwoPi : a;
}

// An angle further than halfWidth from centre (the shorter way round) is put
// on the nearer edge.
float ClampAround(float a, float centre, float halfWidth) {
    // Working on the difference keeps this right across the 0 / 2 pi seam: with centre 0.1 and
    // halfWidth 0.2, an angle of 6.1 is 0.28 below the centre and moves to about 6.18.
    const float d = Shortest(a - centre);
    if (d > halfWidth)
        return Wrap(centre + halfWidth);
    if (d < -halfWidth)
        return Wrap(centre - halfWidth);
    return a;
}

float Clamp(float v, float lo, float hi) {
    return std::max(lo, std::min(hi, v));
}

// Moves value toward target by step (>= 0); true when it got there.
bool MoveToward(float& value, float target, float step) {
    // Landing on the target when it is within one step prevents overshoot and swinging about it.
    if (std::fabs(target - value) <= step) {
        value = target;
        return true;
    }
    value += target > value ? step : -step;
    return false;
}

// r, negated when a further draw is odd.
float RandomSign(float magnitude) {
    return EffectRandom::Next() % 2 == 1 ? -magnitude : magnitude;
}

} // namespace

struct BlockGlint::Geometry {
    float inner, outer;
    float T;    // ring thickness
    float S;    // the cell's bearing width
    float G;    // the ring's rotation
    float W;    // the usable bearing width
    float e;    // half-size
    float edge; // closest approach to either edge of the ring
    int segment;
};

BlockGlint::BlockGlint() {
    // One factor scales all four turning values, so a lively glint is lively both at rest and
    // hovered. It cancels out of the run-up time: from rest the normal maximum is reached in 0.5 s
    // and the hovered one in 0.1 s.
    const float a = EffectRandom::Unit() + 0.5f;
    m_maxTurn = a * kBaseTurn;
    m_maxTurnHover = a * 2.6179938f;
    m_turnAccel = 2.0f * a * kBaseTurn;
    m_turnAccelHover = 20.0f * a * kBaseTurn;
    m_spin = RandomSign(EffectRandom::Unit() * 240.0f + 600.0f);
    m_angularDrift = RandomSign(EffectRandom::Unit() * 0.05f + 0.05f);
    m_radialDrift = RandomSign(EffectRandom::Unit() * 0.003f + 0.001f);
    m_pulseTimer = EffectRandom::Unit() * 27.0f;
    m_pulseSize = EffectRandom::Unit() * 0.2f + 0.4f;
}

void BlockGlint::ScaleMotion(float driftFactor, float turnFactor) {
    m_angularDrift *= driftFactor;
    m_radialDrift *= driftFactor;
    m_maxTurn *= turnFactor;
}

void BlockGlint::UpdateAndDraw(float dt, const Cell& cell, const CTexture* texture, float offsetX,
                               float offsetY) {
    Update(dt, cell);
    Draw(texture, offsetX, offsetY);
}

void BlockGlint::Update(float dt, const Cell& cell) {
    Geometry g;
    g.inner = cell.inner;
    g.outer = cell.outer;
    g.T = cell.outer - cell.inner;
    g.S = kTwoPi / static_cast<float>(cell.segments);
    g.G = cell.ringRotation;
    // The angle one ring thickness spans at the middle radius, kept free along with 5% of the
    // cell. With radii 0.5 and 0.7 and 12 segments, S is 0.524, m is 0.333 and W comes to about
    // 0.164.
    const float m = g.T / (cell.outer - g.T / 2.0f);
    g.W = std::max(0.0f, g.S - m - 0.05f * g.S);
    // Uses the size factor left by the previous frame, as Resize runs further down.
    g.e = g.T * m_sizeFactor * 0.5f;
    g.edge = m_margin * g.e;
    g.segment = cell.segment;
    m_halfSize = g.e;
    // A glint not yet placed goes on even when paused, because m_x and m_y are set only further
    // down.
    if (cell.paused && m_placed)
        return;
    if (!m_placed)
        Place(g);
    ChooseTargets(dt, cell, g);
    Resize(dt, cell.glintCount);
    m_targetRadius = Clamp(m_targetRadius, g.inner + g.edge, g.outer - g.edge);
    m_targetBearing = ClampAround(m_targetBearing, g.G, g.W / 2.0f);
    Turn(dt, cell.hovered, g);
    Approach(dt, g);
    // Bearings run against the screen angle, which is measured from the +y axis toward +x;
    // ChooseTargets applies the same relation in reverse to the mouse.
    const float angle = static_cast<float>(g.segment) * g.S - m_bearing;
    m_x = std::sin(angle) * m_radius;
    m_y = std::cos(angle) * m_radius;
    Roll();
    Drift(dt, g);
}

// The bearing the angular offset stands for.
float BlockGlint::RestingBearing(const Geometry& g) const {
    // Maps an offset of 0..S onto the usable width centred on the ring's rotation: 0 gives G -
    // W/2, S/2 gives G and S gives G + W/2.
    return g.G - g.S / 2.0f + (g.S - g.W) / 2.0f + m_angularOffset * g.W / g.S;
}

void BlockGlint::Place(const Geometry& g) {
    m_radialOffset = EffectRandom::Unit() * (g.T - 0.3f * g.T);
    // 0..1, crowding the middle of the cell.
    const float b = EffectRandom::Unit();
    // The cubic is flat around the middle: b = 0.25 already gives about 0.41, b = 0.5 gives 0.5
    // and b = 1 gives 1.
    m_angularOffset = g.S * (3.3333f * b * b * b - 5.0f * b * b + 2.6667f * b);
    m_bearing = RestingBearing(g);
    m_radius = g.inner + m_radialOffset;
    m_placed = true;
}

void BlockGlint::ChooseTargets(float dt, const Cell& cell, const Geometry& g) {
    // Hovering returns before the pulse timer, so the wait for the next pulse stands still
    // meanwhile.
    if (cell.hovered) {
        m_targetRadius = std::sqrt(cell.mouseU * cell.mouseU + cell.mouseV * cell.mouseV);
        const float mouseBearing = Wrap(std::atan2(cell.mouseU, cell.mouseV));
        m_targetBearing = Wrap(static_cast<float>(g.segment) * g.S - mouseBearing);
        m_targetSize = m_sizeTargetHover;
        m_targetSizeRate = m_sizeRateHover;
        return;
    }
    // The timer runs first, so a pulse that starts now already aims for its
    // size (aiming for the resting size would count as reached at once and
    // skip the growth).
    if (m_pulseState == PULSE_Waiting) {
        m_pulseTimer -= dt;
        if (m_pulseTimer <= 0.0f)
            m_pulseState = PULSE_Growing;
    }
    m_targetBearing = RestingBearing(g);
    m_targetRadius = g.inner + m_radialOffset;
    m_targetSize = m_pulseState == PULSE_Growing ? m_pulseSize : m_sizeTarget;
    m_targetSizeRate = m_pulseState == PULSE_Waiting ? m_sizeRate : m_pulseRate;
}

void BlockGlint::Resize(float dt, int glintCount) {
    if (!MoveToward(m_sizeFactor, m_targetSize, m_targetSizeRate * dt))
        return;
    // Reaching the target size moves the pulse on, whichever target it was; a hovered glint
    // therefore also runs through a pulse already begun. Reaching it while waiting changes
    // nothing.
    if (m_pulseState == PULSE_Growing) {
        m_pulseState = PULSE_Shrinking;
    } else if (m_pulseState == PULSE_Shrinking) {
        m_pulseState = PULSE_Waiting;
        // The wait grows with the number of glints, up to 27 s for nine, which keeps the rate of
        // pulses per block about even.
        m_pulseTimer = EffectRandom::Unit() * static_cast<float>(glintCount) * 3.0f;
    }
}

void BlockGlint::Turn(float dt, bool hovered, const Geometry& g) {
    const float maxTurn = hovered ? m_maxTurnHover : m_maxTurn;
    const float accel = hovered ? m_turnAccelHover : m_turnAccel;
    // The rate builds up gradually, but the cap acts at once: when hovering ends, a fast glint
    // drops straight to its normal maximum.
    m_turnRate = std::min(m_turnRate + accel * dt, maxTurn);
    const float d = Shortest(m_targetBearing - m_bearing);
    // The step is a share of the remaining angle, so the glint slows as it arrives: 0.4 left at
    // rate 1.3 and dt 0.1 moves 0.052. The cap stops a long frame from overshooting.
    const float step = std::min(std::fabs(d) * dt * m_turnRate, std::fabs(d));
    m_lastBearingStep = d < 0.0f ? -step : step;
    m_bearing = Wrap(m_bearing + m_lastBearingStep);
    m_bearing = ClampAround(m_bearing, g.G, g.W / 2.0f);
}

void BlockGlint::Approach(float dt, const Geometry& g) {
    // Covers the fraction 3 * dt of the remaining distance, 6% for a frame of 0.02 s.
    MoveToward(m_radius, m_targetRadius, std::fabs(m_targetRadius - m_radius) * dt * m_radialRate);
    m_radius = Clamp(m_radius, g.inner + g.edge, g.outer - g.edge);
}

void BlockGlint::Roll() {
    float h = m_lastBearingStep;
    // A pulse speeds up the roll, most of all near its full size: with m_pulseSize 0.5, a size
    // factor of 0.3 doubles it and 0.5 makes it four times as fast.
    if (m_pulseState != PULSE_Waiting)
        h *= (1.0f - std::fabs(m_pulseSize - m_sizeFactor) / m_sizeFactor) * 3.0f + 1.0f;
    m_rotation += m_spin * h;
}

void BlockGlint::Drift(float dt, const Geometry& g) {
    const float angularBefore = m_angularOffset;
    m_angularOffset += 0.5f * m_angularDrift * dt;
    if (std::fabs(Shortest(RestingBearing(g) - g.G)) > g.W / 2.0f) {
        // Past the edge the offset goes back from its old value by twice the forward step, and the
        // drift turns round.
        m_angularOffset = angularBefore - m_angularDrift * dt;
        m_angularDrift = -m_angularDrift;
    }
    const float radialBefore = m_radialOffset;
    m_radialOffset += m_radialDrift * dt;
    const float r = g.inner + m_radialOffset;
    if (r < g.inner + g.edge || r > g.outer - g.edge) {
        m_radialOffset = radialBefore;
        m_radialDrift = -m_radialDrift;
    }
}

void BlockGlint::Draw(const CTexture* texture, float offsetX, float offsetY) const {
    if (texture)
        texture->Bind();
    glColor4f(1.0f, 1.0f, 1.0f, m_alpha);
    SpriteQuad::Draw(m_x + offsetX, m_y + offsetY, m_halfSize, m_rotation);
}

// The little sparkles that wander inside the wheel's blocks.
#include "effects/BlockGlint.h"
#include "core/GameRandom.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kEps = 1e-4f;

// The shorter way from b to a, -pi..pi.
float AngleBetween(float a, float b) {
    // fmod keeps the sign of its first argument, so d lies between -2 pi and 2 pi and a single
    // correction is enough. For a = 0.1 and b = 6.2 it is -6.1, which becomes about 0.18.
    float d = std::fmod(a - b, 2 * kPi);
    if (d > kPi)
        d -= 2 * kPi;
    if (d < -kPi)
        d += 2 * kPi;
    return d;
}

// Segment 2 of 6 on a ring from 0.4 to 0.6, turned by 0.3 radians.
BlockGlint::Cell MakeCell(float rotation = 0.3f) {
    BlockGlint::Cell cell;
    cell.segment = 2;
    cell.segments = 6;
    cell.ringRotation = rotation;
    cell.inner = 0.4f;
    cell.outer = 0.6f;
    return cell;
}

// The usable bearing width of a cell.
float UsableWidth(const BlockGlint::Cell& cell) {
    // The ring's thickness, taken as an angle at the middle radius, and a margin of 5% come off
    // the segment's angle. For MakeCell that is 1.047 - 0.2 / 0.5 - 0.052 = 0.595, or 0.297 to
    // either side. A cell too narrow for the margins gets zero.
    const float t = cell.outer - cell.inner, s = 2 * kPi / static_cast<float>(cell.segments);
    return std::max(0.0f, s - t / (cell.outer - t / 2) - 0.05f * s);
}

// The mouse (in wheel units) at this bearing and radius of the cell.
void PointMouse(BlockGlint::Cell& cell, float bearing, float radius) {
    // The bearing is subtracted from the segment's own angle, and sine gives the horizontal part.
    // The glint's position is checked with the same formula, so mouse and glint can be compared
    // directly.
    const float angle = static_cast<float>(cell.segment) * 2 * kPi / cell.segments - bearing;
    cell.mouseU = std::sin(angle) * radius;
    cell.mouseV = std::cos(angle) * radius;
}

class Glints : public ::testing::Test {
protected:
    // A fixed seed makes the random draws, and with them each test, repeatable.
    Glints() { EffectRandom::Seed(77); }
};

} // namespace

TEST_F(Glints, ConstructionDrawsRatesSpinDriftAndPulse) {
    bool spinBothWays[2] = {false, false};
    for (int i = 0; i < 100; ++i) {
        const BlockGlint glint;
        // Recovers the glint's random factor from its resting turn rate. The other three rates
        // must come from the same factor: hovering doubles the top rate, and the accelerations
        // reach the top in 0.5 s at rest and 0.1 s when hovered.
        const float a = glint.GetMaxTurnRate(false) / 1.3089969f;
        EXPECT_GE(a, 0.5f - kEps);
        EXPECT_LE(a, 1.5f + kEps);
        EXPECT_NEAR(glint.GetMaxTurnRate(true), a * 2.6179938f, kEps);
        EXPECT_NEAR(glint.GetTurnAcceleration(false), 2 * a * 1.3089969f, kEps);
        EXPECT_NEAR(glint.GetTurnAcceleration(true), 20 * a * 1.3089969f, kEps);
        EXPECT_GE(std::fabs(glint.GetSpin()), 600.0f);
        EXPECT_LE(std::fabs(glint.GetSpin()), 840.0f);
        // Index 0 notes a negative spin and index 1 a positive one; a hundred glints must show
        // both.
        spinBothWays[glint.GetSpin() > 0] = true;
        EXPECT_GE(std::fabs(glint.GetAngularDrift()), 0.05f);
        EXPECT_LE(std::fabs(glint.GetAngularDrift()), 0.1f + kEps);
        EXPECT_GE(std::fabs(glint.GetRadialDrift()), 0.001f);
        EXPECT_LE(std::fabs(glint.GetRadialDrift()), 0.004f + kEps);
        EXPECT_GE(glint.GetPulseTimer(), 0.0f);
        EXPECT_LE(glint.GetPulseTimer(), 27.0f);
        EXPECT_GE(glint.GetPulseSize(), 0.4f);
        EXPECT_LE(glint.GetPulseSize(), 0.6f + kEps);
        EXPECT_EQ(glint.GetSizeFactor(), 0.3f);
        EXPECT_EQ(glint.GetTurnRate(), 0.0f);
        // The constructor knows no cell, so there is no position until the first Update supplies
        // one.
        EXPECT_FALSE(glint.IsPlaced());
    }
    EXPECT_TRUE(spinBothWays[0] && spinBothWays[1]);
}

TEST_F(Glints, TheFirstUpdatePlacesTheGlintInsideItsCell) {
    for (int i = 0; i < 100; ++i) {
        BlockGlint glint;
        const BlockGlint::Cell cell = MakeCell();
        glint.Update(0.02f, cell);
        ASSERT_TRUE(glint.IsPlaced());
        // The cell's centre line has the ring's rotation as its bearing, so half the usable width
        // is the limit on either side.
        EXPECT_LE(std::fabs(AngleBetween(glint.GetBearing(), cell.ringRotation)),
                  UsableWidth(cell) / 2 + kEps);
        EXPECT_GE(glint.GetRadius(), 0.4f);
        EXPECT_LE(glint.GetRadius(), 0.6f);
        const float angle = 2 * (2 * kPi / 6) - glint.GetBearing();
        EXPECT_NEAR(glint.GetX(), std::sin(angle) * glint.GetRadius(), kEps);
        EXPECT_NEAR(glint.GetY(), std::cos(angle) * glint.GetRadius(), kEps);
        // Ring thickness 0.2 times the starting size factor 0.3 gives a full size of 0.06, so half
        // of it is 0.03.
        EXPECT_NEAR(glint.GetHalfSize(), 0.2f * 0.3f * 0.5f, kEps);
    }
}

TEST_F(Glints, APausedGlintIsPlacedButThenStaysStill) {
    BlockGlint glint;
    BlockGlint::Cell cell = MakeCell();
    cell.paused = true;
    // The first Update must place the glint even when paused, or it would have no position to be
    // drawn at.
    glint.Update(0.02f, cell);
    ASSERT_TRUE(glint.IsPlaced());
    const float x = glint.GetX(), y = glint.GetY(), offset = glint.GetAngularOffset();
    cell.hovered = true;
    // A hovered glint would turn towards this point. The exact comparisons below show that a
    // paused one takes no step and does not grow either.
    PointMouse(cell, cell.ringRotation, 0.5f);
    for (int i = 0; i < 50; ++i)
        glint.Update(0.02f, cell);
    EXPECT_EQ(glint.GetX(), x);
    EXPECT_EQ(glint.GetY(), y);
    EXPECT_EQ(glint.GetAngularOffset(), offset);
    EXPECT_EQ(glint.GetSizeFactor(), 0.3f);
}

TEST_F(Glints, AHoveredGlintChasesTheMouseButStaysInItsCell) {
    struct Case {
        const char* name;
        float rotation;     // the ring's
        float mouseBearing; // from the cell's centre line
        float mouseRadius;
        bool reachable; // inside the usable part of the cell
    };
    // The usable half width is about 0.297, so mouse bearings 0.1 and -0.2 can be reached while
    // 0.9 and -1.5 are held at the limit. Rotations near zero and near a full turn make sure that
    // the shorter way round is taken.
    const Case cases[] = {
        {"inside", 0.3f, 0.1f, 0.5f, true},
        {"inside, ring turned past zero", 0.05f, -0.2f, 0.47f, true},
        {"clockwise of the cell", 0.3f, 0.9f, 0.5f, false},
        {"anticlockwise, across zero", 0.05f, -1.5f, 0.5f, false},
        {"beyond the outer edge", 0.3f, 0.0f, 0.9f, false},
        {"in the hole", 6.0f, 0.0f, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockGlint glint;
        BlockGlint::Cell cell = MakeCell(c.rotation);
        // Placed at random before the hover begins, so the chase does not start at its target.
        glint.Update(0.02f, cell);
        cell.hovered = true;
        PointMouse(cell, c.rotation + c.mouseBearing, c.mouseRadius);
        const float halfWidth = UsableWidth(cell) / 2;
        // 300 steps of 0.02 s are 6 s, enough to settle. The limits are checked after each step,
        // so leaving the cell on the way fails too.
        for (int i = 0; i < 300; ++i) {
            glint.Update(0.02f, cell);
            // The glint spins, so its corners reach about the square root of 2 times its half
            // size. Fully grown that is 1.41 * 0.05 = 0.0705, which leaves radii from 0.4705 to
            // 0.5295. The case at radius 0.47 therefore ends a hair off the mouse, within the 1e-3
            // allowed.
            const float edge = 1.41f * glint.GetHalfSize();
            ASSERT_LE(std::fabs(AngleBetween(glint.GetBearing(), c.rotation)), halfWidth + kEps);
            ASSERT_GE(glint.GetRadius(), 0.4f + edge - kEps);
            ASSERT_LE(glint.GetRadius(), 0.6f - edge + kEps);
        }
        // Hovering raises the factor from 0.3 to a ceiling of 0.5.
        EXPECT_NEAR(glint.GetSizeFactor(), 0.5f, kEps);
        const float wantBearing = std::max(-halfWidth, std::min(halfWidth, c.mouseBearing));
        EXPECT_NEAR(AngleBetween(glint.GetBearing(), c.rotation), wantBearing, 1e-3f);
        // For the other cases the clamped bearing and the limits in the loop are all that can be
        // asked.
        if (c.reachable) {
            EXPECT_NEAR(glint.GetX(), cell.mouseU, 1e-3f);
            EXPECT_NEAR(glint.GetY(), cell.mouseV, 1e-3f);
        }
    }
}

TEST_F(Glints, TurningAndGrowingFollowTheirRates) {
    BlockGlint glint;
    BlockGlint::Cell cell = MakeCell();
    glint.Update(0.02f, cell);
    const float before = glint.GetBearing();
    // Read before the update, which changes both the rate and the bearing that the expected values
    // are built from.
    const float turnRate = glint.GetTurnRate();
    cell.hovered = true;
    PointMouse(cell, cell.ringRotation + 0.2f, 0.5f); // inside the usable 0.297 either side
    const float target = cell.ringRotation + 0.2f;
    const float dt = 0.02f;
    // The rate is raised and capped first, and the step then uses the new rate. The step is also
    // proportional to the distance left, so the glint slows down as it closes in.
    const float rate =
        std::min(turnRate + glint.GetTurnAcceleration(true) * dt, glint.GetMaxTurnRate(true));
    const float d = AngleBetween(target, before);
    glint.Update(dt, cell);
    EXPECT_NEAR(glint.GetTurnRate(), rate, kEps);
    EXPECT_NEAR(glint.GetLastBearingStep(), d * dt * rate, 1e-5f);
    EXPECT_NEAR(glint.GetSizeFactor(), 0.3f + 0.5f * dt, 1e-6f); // hovered: 0.5 per second
}

TEST_F(Glints, APulseGrowsShrinksAndWaitsAgain) {
    BlockGlint glint;
    const BlockGlint::Cell cell = MakeCell();
    const float dt = 0.02f;
    int frames = 0;
    // The wait is at most 27 s, or 1350 frames of 0.02 s. The limit leaves some room and keeps a
    // stuck timer from looping for ever.
    while (glint.GetPulseState() == BlockGlint::PULSE_Waiting && frames < 1400) {
        glint.Update(dt, cell);
        ++frames;
    }
    ASSERT_EQ(glint.GetPulseState(), BlockGlint::PULSE_Growing);
    float size = glint.GetSizeFactor();
    while (glint.GetPulseState() == BlockGlint::PULSE_Growing) {
        glint.Update(dt, cell);
        // The frame that ends the growth stops at the pulse size and may be shorter than a full
        // step, so the rate is checked just while the state lasts. The shrinking loop does the
        // same.
        if (glint.GetPulseState() == BlockGlint::PULSE_Growing) {
            ASSERT_NEAR(glint.GetSizeFactor() - size, 0.1f * dt, 1e-5f);
        }
        size = glint.GetSizeFactor();
    }
    EXPECT_NEAR(glint.GetSizeFactor(), glint.GetPulseSize(), kEps);
    while (glint.GetPulseState() == BlockGlint::PULSE_Shrinking) {
        glint.Update(dt, cell);
        if (glint.GetPulseState() == BlockGlint::PULSE_Shrinking) {
            ASSERT_NEAR(size - glint.GetSizeFactor(), 0.1f * dt, 1e-5f);
        }
        size = glint.GetSizeFactor();
    }
    EXPECT_EQ(glint.GetPulseState(), BlockGlint::PULSE_Waiting);
    // Exactly the resting size, so that rounding does not build up from one pulse to the next.
    EXPECT_EQ(glint.GetSizeFactor(), 0.3f);
    EXPECT_GE(glint.GetPulseTimer(), 0.0f);
    EXPECT_LE(glint.GetPulseTimer(), 9 * 3.0f);
}

TEST_F(Glints, DriftMovesTheRestingPlaceAndBombsStirItUp) {
    BlockGlint glint;
    const BlockGlint::Cell cell = MakeCell();
    glint.Update(0.02f, cell);
    const float drift = glint.GetAngularDrift(), radial = glint.GetRadialDrift();
    // The first factor multiplies both drifts. At 30 times the speed the glint meets the sides of
    // its cell repeatedly within the 10 s below, so the turning branches are reached.
    glint.ScaleMotion(30, 5);
    EXPECT_FLOAT_EQ(glint.GetAngularDrift(), drift * 30);
    EXPECT_FLOAT_EQ(glint.GetRadialDrift(), radial * 30);
    const float s = 2 * kPi / 6;
    for (int i = 0; i < 500; ++i) {
        // Kept from before the update: a changed drift afterwards tells that the glint turned back
        // in this frame.
        const float offset = glint.GetAngularOffset(), speed = glint.GetAngularDrift();
        const float radialOffset = glint.GetRadialOffset(), radialSpeed = glint.GetRadialDrift();
        glint.Update(0.02f, cell);
        if (glint.GetAngularDrift() == speed) {
            // Sideways the glint moves at half its drift, but the frame that turns it back moves a
            // full step the other way. At a drift of 2 that is 0.02 forward or 0.04 back.
            ASSERT_NEAR(glint.GetAngularOffset() - offset, 0.5f * speed * 0.02f, 1e-5f);
        } else { // turned back at the side of the cell
            ASSERT_NEAR(glint.GetAngularOffset() - offset, -speed * 0.02f, 1e-5f);
        }
        // The offset counts from one side of the cell, so it runs from 0 to the segment's angle s.
        ASSERT_GE(glint.GetAngularOffset(), -kEps);
        ASSERT_LE(glint.GetAngularOffset(), s + kEps);
        if (glint.GetRadialDrift() == radialSpeed) {
            ASSERT_NEAR(glint.GetRadialOffset() - radialOffset, radialSpeed * 0.02f, 1e-6f);
        } else { // too close to an edge of the ring: the step is undone
            ASSERT_EQ(glint.GetRadialDrift(), -radialSpeed);
            ASSERT_EQ(glint.GetRadialOffset(), radialOffset);
        }
    }
}

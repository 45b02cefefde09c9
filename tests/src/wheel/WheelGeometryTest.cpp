// Wheel units, bearings and the hit test, on square, wide and tall windows.
#include "BombPieChunk.h"
#include "LockPieChunk.h"
#include "WheelFixture.h"
#include "effects/FreeSparkle.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

// The wheel fills a 1000 x 1000 window: its centre is pixel (500, 500) and
// one wheel unit is 800 pixels.
class WheelGeometry : public WheelFixture {};

class WideWheel : public WheelFixture {
protected:
    WideWheel() : WheelFixture(1600, 800) {}
};

class TallWheel : public WheelFixture {
protected:
    TallWheel() : WheelFixture(600, 900) {}
};

// The wheel point at a bearing (degrees) and distance from the centre.
void AtBearing(float degrees, float d, float* u, float* v) {
    *u = d * std::sin(degrees * kPi / 180.0f);
    *v = d * std::cos(degrees * kPi / 180.0f);
}

} // namespace

TEST_F(WheelGeometry, BearingsRunFromScreenDownTowardsScreenRight) {
    const struct {
        float u, v, bearing;
    } cases[] = {{0, 1, 0},    {1, 0, 90}, {0, -1, 180},
                 {-1, 0, 270}, {0, 0, 0},  {-0.001f, 1, 359.94f}};
    for (const auto& c : cases)
        EXPECT_NEAR(Wheel::BearingOf(c.u, c.v), c.bearing, 0.01f) << c.u << "," << c.v;
}

TEST_F(WheelGeometry, CellsRunFromTheInnerEdgeToTheRim) {
    const struct {
        float d;
        int ring;
    } cases[] = {
        {0.06f, 0},    // exactly on the inner edge
        {0.0599f, -1}, // just inside the hole
        {0.0f, -1},    // the centre
        {0.125f, 1},   // ring 1
        {0.419f, 5},   // the outer ring
        {0.42f, -1},   // exactly the rim
        {0.6f, -1},    // outside
    };
    for (const auto& c : cases)
        EXPECT_EQ(wheel->CellAt(0, c.d), c.ring < 0 ? -1 : c.ring * 6) << "d " << c.d;
}

TEST_F(WheelGeometry, HitTestUsesTheMousePixel) {
    // One wheel unit is 800 pixels; straight down and straight right.
    const struct {
        int x, y;
        int cell;
    } cases[] = {
        {500, 560, 0}, {500, 540, -1}, {500, 600, 6}, {800, 500, 5 * 6 + 2}, {500, 990, -1}};
    for (const auto& c : cases) {
        host.SetMouse(c.x, c.y);
        EXPECT_EQ(wheel->HitTest(), c.cell) << c.x << "," << c.y;
    }
}

TEST_F(WheelGeometry, TheSeamBelongsToSegmentZeroFromHalfANotchBefore) {
    const struct {
        float bearing;
        int segment;
    } cases[] = {{329.9f, 5}, {330.0f, 0}, {359.9f, 0}, {29.9f, 0}, {30.1f, 1}, {120, 2}, {240, 4}};
    for (const auto& c : cases) {
        float u, v;
        AtBearing(c.bearing, 0.1f, &u, &v); // ring 0
        EXPECT_EQ(wheel->CellAt(u, v), c.segment) << c.bearing;
    }
}

TEST_F(WheelGeometry, RingAnglesAndSlidesDoNotMoveTheHitTest) {
    wheel->m_ringAngle[2] = 45;
    wheel->m_segOffset[0] = 0.03f;
    float u, v;
    AtBearing(0, 0.06f + 2.5f * 0.06f, &u, &v);
    EXPECT_EQ(wheel->CellAt(u, v), 2 * 6 + 0);
}

// Wheel points go to the window and back through the mouse unchanged, so
// what is hit is what is drawn; a circle in wheel units is a circle in
// pixels.
TEST_F(WideWheel, TheWheelIsRoundAndHitsAgreeWithTheDrawing) {
    for (float bearing = 10; bearing < 360; bearing += 45) {
        float u, v, x, y;
        AtBearing(bearing, 0.33f, &u, &v);
        wheel->WheelToScreen(u, v, &x, &y);
        const float dx = (x - 0.5f) * 1600, dy = (y - 0.5f) * 800;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 0.33f * 0.8f * 800, 0.5f) << bearing;
        MouseAt(u, v);
        float mu, mv;
        wheel->MouseToWheel(&mu, &mv);
        EXPECT_NEAR(mu, u, 0.002f);
        EXPECT_NEAR(mv, v, 0.002f);
        EXPECT_EQ(wheel->HitTest(), wheel->CellAt(u, v));
    }
}

TEST_F(TallWheel, TheWheelIsRoundAndHitsAgreeWithTheDrawing) {
    for (float bearing = 10; bearing < 360; bearing += 60) {
        float u, v, x, y;
        AtBearing(bearing, 0.21f, &u, &v);
        wheel->WheelToScreen(u, v, &x, &y);
        const float dx = (x - 0.5f) * 600, dy = (y - 0.5f) * 900;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 0.21f * 0.8f * 600, 0.5f) << bearing;
        MouseAt(u, v);
        EXPECT_EQ(wheel->HitTest(), wheel->CellAt(u, v));
    }
}

// How far the wheel draws: its rim, and past it only on the outer ring, by a
// bomb's shake and the band of an overlay (a bomb's picture, a vine); the
// keyboard's cursor or an effect can reach anywhere (a hint too, checked
// with the ring's band in the game screen's tests).
TEST_F(WheelGeometry, TheDrawnReachIsTheRimAndWhatPassesIt) {
    RunToRest();
    constexpr float kRim = 0.42f, kRing = 0.06f;
    const struct {
        const char* what;
        int ring;
        PieChunk* block;
        float reach;
    } cases[] = {
        {"plain blocks", 5, new PieChunk(1), kRim},
        {"a bomb on the outer ring, shaking", 5, new BombPieChunk(1),
         kRim + 0.002f * 1.4143f + 0.25f * kRing},
        {"a bomb further in", 3, new BombPieChunk(1), kRim},
        {"a vine on the outer ring", 5, new LockPieChunk(1), kRim + 0.25f * kRing},
        {"a vine further in", 2, new LockPieChunk(1), kRim},
    };
    for (const auto& c : cases) {
        SetColours(Plain());
        Put(c.ring, 1, c.block);
        EXPECT_NEAR(installed->GetDrawnReach(), c.reach, 0.0011f) << c.what;
        EXPECT_GE(installed->GetDrawnReach(), c.reach) << c.what;
    }
    SetColours(Plain());
    installed->AddEffect(
        new FreeSparkle(0.5f, 0.5f, 0.01f, 0, nullptr, FreeSparkle::MODE_Straight, false));
    EXPECT_TRUE(std::isinf(installed->GetDrawnReach())) << "an effect";
    installed->ClearEffects();
    installed->SetKeyFocus(true);
    EXPECT_TRUE(std::isinf(installed->GetDrawnReach())) << "the keyboard's cursor";
}

// The arc strips blocks draw with: sliding segments wrap at the hole and the
// rim, falling blocks slide in over the rim.
#include "WheelFixture.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRw = 0.06f;

class CellStrips : public WheelFixture {
protected:
    int Build(int ring, int seg, float thickness = 1.0f) {
        return Block(ring, seg).BuildCellStrip(*wheel, ring, seg, 12, kRw, thickness, strip);
    }
    PieChunk& Block(int ring, int seg) { return *wheel->m_cells[ring][seg]; }
    // Radius of the inner and outer point of pair j of strip k.
    float InnerRadius(int k, int j = 0) const { return Radius(2 * (strip.FirstPair(k) + j)); }
    float OuterRadius(int k, int j = 0) const { return Radius(2 * (strip.FirstPair(k) + j) + 1); }
    float Radius(int i) const { return std::hypot(strip.vertex[i].x, strip.vertex[i].y); }
    float InnerT(int k) const { return strip.texture[2 * strip.FirstPair(k)].y; }
    float OuterT(int k) const { return strip.texture[2 * strip.FirstPair(k) + 1].y; }
    // Bearing (degrees) of pair j of strip k.
    float PairBearing(int k, int j) const {
        const Vec2& p = strip.vertex[2 * (strip.FirstPair(k) + j) + 1];
        return Wheel::BearingOf(p.x, p.y);
    }
    CellStrip strip;
};

} // namespace

TEST_F(CellStrips, ABlockAtRestFillsItsCellFromStartToEndBearing) {
    ASSERT_EQ(Build(2, 1), 12);
    EXPECT_EQ(strip.strips, 1);
    EXPECT_NEAR(InnerRadius(0), 0.06f + 2 * kRw, 1e-5f);
    EXPECT_NEAR(OuterRadius(0), 0.06f + 3 * kRw, 1e-5f);
    EXPECT_NEAR(PairBearing(0, 0), 30.0f, 1e-3f); // segment 1 spans 30..90 degrees
    EXPECT_NEAR(PairBearing(0, 12), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(strip.texture[0].x, 1.0f); // s is 1 at the start, 0 at the end
    EXPECT_FLOAT_EQ(strip.texture[2 * 12].x, 0.0f);
    EXPECT_FLOAT_EQ(InnerT(0), 0.0f);
    EXPECT_FLOAT_EQ(OuterT(0), 1.0f);
    EXPECT_NEAR(Block(2, 1).m_drawnInner, 0.18f, 1e-5f);
    EXPECT_NEAR(Block(2, 1).m_drawnOuter, 0.24f, 1e-5f);
}

TEST_F(CellStrips, ATurnedRingTurnsItsStripsAndOverlaysAreThicker) {
    wheel->m_ringAngle[0] = 10;
    ASSERT_EQ(Build(0, 0, 1.5f), 12);
    EXPECT_NEAR(PairBearing(0, 0), 320.0f, 1e-3f);
    EXPECT_NEAR(OuterRadius(0) - InnerRadius(0), 1.5f * kRw, 1e-5f);
    EXPECT_NEAR((OuterRadius(0) + InnerRadius(0)) / 2, 0.09f, 1e-5f);
}

TEST_F(CellStrips, ASegmentSlidByAWholeWheelDrawsEveryBlockInPlace) {
    for (float wraps : {1.0f, -1.0f, 2.0f}) {
        wheel->m_segOffset[3] = wraps * kRw * 6;
        for (int r = 0; r < 6; ++r) {
            ASSERT_EQ(Build(r, 3), 12) << r;
            EXPECT_NEAR(InnerRadius(0), 0.06f + r * kRw, 1e-5f) << wraps << " ring " << r;
            EXPECT_NEAR(OuterRadius(0), 0.06f + (r + 1) * kRw, 1e-5f);
        }
    }
}

TEST_F(CellStrips, ABlockPushedOverTheRimComesBackAtTheHole) {
    wheel->m_segOffset[0] = 0.25f * kRw; // the outer block pokes a quarter past the rim
    ASSERT_EQ(Build(5, 0), 24);
    EXPECT_EQ(strip.strips, 2);
    EXPECT_NEAR(InnerRadius(0), 0.42f - 0.75f * kRw, 1e-5f);
    EXPECT_NEAR(OuterRadius(0), 0.42f, 1e-5f);
    EXPECT_NEAR(InnerT(0), 0.0f, 1e-5f);
    EXPECT_NEAR(OuterT(0), 0.75f, 1e-4f);
    EXPECT_NEAR(InnerRadius(1), 0.06f, 1e-5f);
    EXPECT_NEAR(OuterRadius(1), 0.06f + 0.25f * kRw, 1e-5f);
    EXPECT_NEAR(InnerT(1), 0.75f, 1e-4f);
    EXPECT_NEAR(OuterT(1), 1.0f, 1e-5f);
    EXPECT_NEAR(PairBearing(1, 6), 0.0f, 1e-3f); // in the same segment
}

TEST_F(CellStrips, ABlockPulledIntoTheHoleComesBackAtTheRim) {
    wheel->m_segOffset[2] = -0.5f * kRw;
    ASSERT_EQ(Build(0, 2), 24);
    EXPECT_NEAR(InnerRadius(0), 0.06f, 1e-5f);
    EXPECT_NEAR(OuterRadius(0), 0.06f + 0.5f * kRw, 1e-5f);
    EXPECT_NEAR(InnerT(0), 0.5f, 1e-4f);
    EXPECT_NEAR(InnerRadius(1), 0.42f - 0.5f * kRw, 1e-5f);
    EXPECT_NEAR(OuterRadius(1), 0.42f, 1e-5f);
    EXPECT_NEAR(OuterT(1), 0.5f, 1e-4f);
    // The next block out moved wholly inside: it is drawn whole, shifted.
    ASSERT_EQ(Build(1, 2), 12);
    EXPECT_NEAR(InnerRadius(0), 0.06f + 0.5f * kRw, 1e-5f);
}

TEST_F(CellStrips, FallingBlocksSlideInOverTheRim) {
    wheel->m_fallOffset[5][4] = kRw; // wholly outside: nothing drawn
    EXPECT_EQ(Build(5, 4), 0);
    wheel->m_fallOffset[5][4] = 0.4f * kRw; // crossing the rim: cut there
    ASSERT_EQ(Build(5, 4), 12);
    EXPECT_NEAR(OuterRadius(0), 0.42f, 1e-5f);
    EXPECT_NEAR(InnerRadius(0), 0.42f - 0.6f * kRw, 1e-5f);
    EXPECT_NEAR(OuterT(0), 0.6f, 1e-4f);
    wheel->m_fallOffset[2][4] = 0.5f * kRw; // falling inside the wheel: whole
    ASSERT_EQ(Build(2, 4), 12);
    EXPECT_NEAR(OuterT(0), 1.0f, 1e-6f);
}

TEST_F(CellStrips, SlidingThroughTheCentreCarriesBlocksIntoTheOppositeSegment) {
    wheel->m_slideThroughCentre = true;
    wheel->m_segOffset[0] = -1.0f * kRw; // ring 0 passes wholly through the hole
    ASSERT_EQ(Build(0, 0), 12);
    EXPECT_NEAR(InnerRadius(0), 0.06f, 1e-5f);
    EXPECT_NEAR(PairBearing(0, 6), 180.0f, 1e-3f); // opposite side
    wheel->m_segOffset[0] = 0.5f * kRw;            // the outer block straddles the rim
    ASSERT_EQ(Build(5, 0), 24);
    EXPECT_NEAR(PairBearing(0, 6), 0.0f, 1e-3f);
    EXPECT_NEAR(PairBearing(1, 6), 180.0f, 1e-3f);
    EXPECT_NEAR(OuterRadius(1), 0.42f, 1e-5f);
}

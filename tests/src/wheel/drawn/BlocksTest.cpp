// Blocks: Tough wear, vine growth and flashing, bomb glints, fuses and
// blasts, and the effects a vanishing block leaves.
#include "DrawnWheelFixture.h"

#include "BombPieChunk.h"
#include "LockPieChunk.h"
#include "SuperBombPieChunk.h"
#include "ToughPieChunk.h"
#include "core/GameRandom.h"
#include "effects/AnimatedExpandingPoly.h"
#include "effects/ExplodingPolyEffect.h"
#include "effects/FreeSparkle.h"

#include <algorithm>
#include <cmath>

namespace {

// Blocks make their effects on a wheel on screen.
class Blocks : public DrawnWheelFixture {
protected:
    Blocks() : DrawnWheelFixture(1000, 1000) {}
    // Filters the wheel's effects by dynamic type and keeps their order. The pointers are
    // borrowed, so use them before the wheel runs on and may drop an effect.
    template <typename T> std::vector<T*> EffectsOf() const {
        std::vector<T*> found;
        for (Effect* e : wheel->GetEffects())
            if (auto* t = dynamic_cast<T*>(e))
                found.push_back(t);
        return found;
    }
};

} // namespace

TEST_F(Blocks, ColoursPickTheirPictureAndClearingTint) {
    // Holds the cap textures to the same order as the colours, since a block finds its picture by
    // adding its colour index to TEX_CapRed.
    for (int c = 0; c < COLOUR_Count; ++c) {
        PieChunk block(c);
        EXPECT_EQ(block.m_bodyTexture, TEX_CapRed + c) << c;
    }
    EXPECT_EQ(PieChunk(COLOUR_Orange).m_tint[2], 0.0f); // orange clears yellow
    EXPECT_EQ(PieChunk(COLOUR_Black).m_tint[0], 0.1f);
    EXPECT_EQ(ToughPieChunk().m_bodyTexture, TEX_CapTough);
}

TEST_F(Blocks, AToughBlockWearsThroughThreeStagesAndBreaksOnTheThirdHit) {
    auto* tough = new ToughPieChunk();
    Put(1, 1, tough);
    // Each hit moves the block one strip down its picture: the first row's outer V, 0.802734375,
    // is the inner V the block starts with. The third row repeats the second because the breaking
    // hit leaves the picture alone. These fractions are exact in binary, so plain equality works.
    const struct {
        float outerV, innerV;
        bool destroyed;
    } hits[] = {
        {0.802734375f, 0.6015625f, false},
        {0.6015625f, 0.400390625f, false},
        {0.6015625f, 0.400390625f, true},
    };
    EXPECT_EQ(tough->m_texRect[2], 1.0f);
    EXPECT_EQ(tough->m_texRect[3], 0.802734375f);
    for (const auto& h : hits) {
        EXPECT_EQ(tough->TakeHit(1, 1, *wheel), h.destroyed);
        EXPECT_EQ(tough->m_texRect[2], h.outerV);
        EXPECT_EQ(tough->m_texRect[3], h.innerV);
    }
    // Breaking sends up nine sparkles, all but one bursting straight out.
    const auto sparkles = EffectsOf<FreeSparkle>();
    // Counted after all three hits, so nine is the total for the whole wearing down, not for the
    // last hit alone.
    ASSERT_EQ(sparkles.size(), 9u);
    int homing = 0;
    for (const FreeSparkle* s : sparkles)
        homing += s->GetMode() == FreeSparkle::MODE_Homing;
    EXPECT_EQ(homing, 1);
}

TEST_F(Blocks, AVineGrowsOnePictureATenthOfASecondThenStays) {
    auto* vine = new LockPieChunk(COLOUR_Green);
    Put(0, 0, vine);
    EXPECT_TRUE(vine->m_locked);
    EXPECT_EQ(vine->m_overlayTexture, TEX_Locked1);
    EXPECT_EQ(vine->m_endCapTexture, TEX_EndCap);
    // Times run from the start of growth, and the picture is 1 + floor(time / 0.1): 0.52 s gives 1
    // + 5 = 6 and 1.32 s gives 1 + 13 = 14. At 5 s the sum would be far past 14, which shows that
    // growth stops there.
    const struct {
        float until;
        int picture; // locked<picture>.tga
    } frames[] = {{0.08f, 1}, {0.12f, 2}, {0.52f, 6}, {1.32f, 14}, {5.0f, 14}};
    float t = 0;
    for (const auto& f : frames) {
        // Time carries over from row to row, so each row only adds the frames still lacking. The
        // 1e-4 slack keeps rounding in the summed steps from adding an extra frame.
        for (; t < f.until - 1e-4f; t += 0.02f)
            vine->Animate(0.02f, *wheel);
        EXPECT_EQ(vine->m_overlayTexture, TEX_Locked1 + f.picture - 1) << f.until;
    }
}

TEST_F(Blocks, ARefusedMoveFlashesTheVineRedWhiteRedWhite) {
    LockPieChunk vine(COLOUR_Blue);
    vine.m_flash = true;
    // The phase counts down from 3, one per second, and reaches 0 once three seconds have passed.
    // Green is the part that fades: with red held at 1 and blue equal to green, 0 is pure red and
    // 1 is white.
    const struct {
        float at;
        float green;
        int phase;
    } samples[] = {
        {0.02f, 0.02f, 3}, {0.5f, 0.5f, 3}, {1.5f, 0.5f, 2}, {2.5f, 0.5f, 1}, {3.1f, 1.0f, 0}};
    float t = 0;
    for (const auto& s : samples) {
        for (; t < s.at - 1e-4f; t += 0.02f)
            vine.Animate(0.02f, *wheel);
        // The tolerance of 0.07 spans about three frames of a one-second fade, so a step of drift
        // does not matter.
        EXPECT_NEAR(vine.m_overlayColour[1], s.green, 0.07f) << s.at;
        EXPECT_EQ(vine.m_overlayColour[1], vine.m_overlayColour[2]);
        EXPECT_EQ(vine.m_overlayColour[0], 1.0f);
        EXPECT_EQ(vine.GetFlashPhase(), s.phase) << s.at;
    }
}

TEST_F(Blocks, BombGlintsAreStirredUpThirtyAndSixtyFold) {
    // The same seed before each constructor gives all three blocks the same random glints, so the
    // ratios below are the bare multipliers. Without reseeding, each block would draw different
    // numbers and the comparison would mean nothing.
    EffectRandom::Seed(99);
    PieChunk plain(COLOUR_Red);
    EffectRandom::Seed(99);
    BombPieChunk bomb(COLOUR_Red);
    EffectRandom::Seed(99);
    SuperBombPieChunk super(COLOUR_Red);
    for (int i = 0; i < PieChunk::kGlints; ++i) {
        const BlockGlint &p = plain.m_glints[i], &b = bomb.m_glints[i], &s = super.m_glints[i];
        EXPECT_FLOAT_EQ(b.GetAngularDrift(), 30 * p.GetAngularDrift());
        EXPECT_FLOAT_EQ(b.GetRadialDrift(), 30 * p.GetRadialDrift());
        // Only the rate asked for with false is multiplied, by 5 here and by 10 for the Super
        // Bomb; with true it stays that of a plain block.
        EXPECT_FLOAT_EQ(b.GetMaxTurnRate(false), 5 * p.GetMaxTurnRate(false));
        EXPECT_FLOAT_EQ(b.GetMaxTurnRate(true), p.GetMaxTurnRate(true));
        EXPECT_FLOAT_EQ(s.GetAngularDrift(), 60 * p.GetAngularDrift());
        EXPECT_FLOAT_EQ(s.GetMaxTurnRate(false), 10 * p.GetMaxTurnRate(false));
    }
    EXPECT_EQ(bomb.m_jitter, 0.002f);
    EXPECT_EQ(super.m_jitter, 0.01f);
    EXPECT_EQ(bomb.GetBrightness(), 0.8f);
    EXPECT_EQ(bomb.m_overlayTexture, TEX_Bomb);
}

TEST_F(Blocks, ABombFuseSendsItsFirstSparkleAfterOneSecondThenEveryTwoToFive) {
    BombPieChunk bomb(COLOUR_Red);
    float t = 0;
    std::vector<float> times;
    for (; t < 30.0f; t += 0.02f) {
        // Only the bomb is animated and the wheel is not run, so no effect expires and a larger
        // count means that a sparkle was sent in this frame.
        const size_t before = wheel->GetEffects().size();
        bomb.Animate(0.02f, *wheel);
        if (wheel->GetEffects().size() > before)
            times.push_back(t + 0.02f);
    }
    // Even with the longest gaps the sixth sparkle comes at about 1.02 + 5 x 5 = 26 s, inside the
    // 30 s played. The assertion also guards the indexing of times[0].
    ASSERT_GE(times.size(), 6u);
    EXPECT_NEAR(times[0], 1.02f, 0.021f);
    for (size_t i = 1; i < times.size(); ++i) {
        // Sparkles can only start on a frame, so the gaps are allowed a little more than one 0.02
        // s step either way.
        EXPECT_GE(times[i] - times[i - 1], 2.0f - 0.03f);
        EXPECT_LE(times[i] - times[i - 1], 5.0f + 0.03f);
    }
    const auto sparkles = EffectsOf<FreeSparkle>();
    for (const FreeSparkle* s : sparkles) {
        EXPECT_EQ(s->GetMode(), FreeSparkle::MODE_Homing);
        // Homing sparkles fly to a window corner, give or take 0.05.
        const Vec2& target = s->GetTarget();
        // The distance to the nearer of 0 and 1 is checked on each axis; both being small puts the
        // target at one of the four corners.
        EXPECT_LE(std::min(std::fabs(target.x), std::fabs(target.x - 1)), 0.05f);
        EXPECT_LE(std::min(std::fabs(target.y), std::fabs(target.y - 1)), 0.05f);
    }
}

TEST_F(Blocks, ABombNextToTheHoleBlastsItsNeighboursAcrossTheSeam) {
    auto* bomb = new BombPieChunk(COLOUR_Red);
    Put(0, 0, bomb);
    MatchGroup match;
    match.Add(0, 0);
    match.Add(0, 1); // already being cleared
    bomb->Detonate(0, 0, *wheel, {match});
    ASSERT_EQ(wheel->GetPending().size(), 1u);
    const MatchGroup& blast = wheel->GetPending()[0];
    EXPECT_TRUE(blast.IsExplosion());
    EXPECT_EQ(blast.m_colour, COLOUR_Red);
    EXPECT_FLOAT_EQ(blast.delay, 0.1f);
    // Ring 0 has no ring inside it, so the blast covers rings 0 and 1 across segments 5, 0 and 1.
    // Of those six cells the bomb's own and the matched (0,1) drop out, leaving four.
    EXPECT_EQ(blast.count, 4); // (0,5) (1,5) (1,0) (1,1)
    for (auto cell : {std::pair{0, 5}, {1, 5}, {1, 0}, {1, 1}})
        EXPECT_TRUE(blast.Contains(cell.first, cell.second)) << cell.first << "," << cell.second;
}

TEST_F(Blocks, ASuperBombBlastsThreeWholeSegments) {
    auto* super = new SuperBombPieChunk(COLOUR_Blue);
    Put(3, 2, super);
    MatchGroup match;
    match.Add(3, 2);
    super->Detonate(3, 2, *wheel, {match});
    ASSERT_EQ(wheel->GetPending().size(), 1u);
    const MatchGroup& blast = wheel->GetPending()[0];
    // Three segments of six rings make 18 cells, less the bomb's own cell, which is already in the
    // match.
    EXPECT_EQ(blast.count, 17);
    for (int r = 0; r < 6; ++r)
        for (int s : {1, 2, 3})
            EXPECT_EQ(blast.Contains(r, s), !(r == 3 && s == 2));
    // A bomb in that blast leaves out what is already queued.
    auto* bomb = new BombPieChunk(COLOUR_Red);
    Put(0, 3, bomb);
    // This match lies far from the bomb, so any cell left out below is missing because of the
    // queued blast, not because of the match passed in.
    MatchGroup other;
    other.Add(5, 5);
    bomb->Detonate(0, 3, *wheel, {other});
    ASSERT_EQ(wheel->GetPending().size(), 2u);
    const MatchGroup& chained = wheel->GetPending()[1];
    // Around (0,3) lie rings 0 and 1 of segments 2 to 4. Segments 2 and 3 are taken by the first
    // blast, apart from the bomb's own cell being there too, so only the two cells of segment 4
    // remain.
    EXPECT_EQ(chained.count, 2);
    EXPECT_TRUE(chained.Contains(0, 4));
    EXPECT_TRUE(chained.Contains(1, 4));
}

TEST_F(Blocks, AVanishingBlockLeavesAPoofAndAToughOneShatters) {
    wheel->m_cells[2][2]->ShowClearEffect(*wheel, 2, 2);
    const auto poofs = EffectsOf<AnimatedExpandingPoly>();
    ASSERT_EQ(poofs.size(), 1u);
    EXPECT_EQ(poofs[0]->GetFrameCount(), 4);
    Put(4, 1, new ToughPieChunk());
    wheel->m_cells[4][1]->ShowClearEffect(*wheel, 4, 1);
    const auto halves = EffectsOf<ExplodingPolyEffect>();
    ASSERT_EQ(halves.size(), 2u);
    for (const ExplodingPolyEffect* h : halves)
        EXPECT_EQ(h->GetDepth(), 4);
    // Both halves start at the cell's centre.
    float x, y;
    // Ring 4 is centred four and a half ring widths beyond the hole: 0.06 + 4.5 x 0.06 = 0.33.
    // Segment 1 lies at a bearing of 60 degrees, 1.0471976 radians, measured from the y axis,
    // hence sine for x and cosine for y.
    const float mid = 0.06f + 4.5f * 0.06f;
    wheel->WheelToScreen(mid * std::sin(1.0471976f), mid * std::cos(1.0471976f), &x, &y);
    EXPECT_NEAR(halves[0]->GetX(), x, 1e-5f);
    EXPECT_NEAR(halves[0]->GetY(), y, 1e-5f);
}

TEST_F(Blocks, AGlintSparkleStartsWhereTheGlintIsDrawn) {
    PieChunk& block = *wheel->m_cells[3][4];
    BlockGlint::Cell cell;
    cell.segment = 4;
    cell.segments = 6;
    // The edges of ring 3: 0.06 + 3 x 0.06 = 0.24, and one ring width further out.
    cell.inner = 0.24f;
    cell.outer = 0.30f;
    // Places the glint in its cell. It must not be updated again before the check, or its position
    // would no longer be the one the sparkle started from.
    block.m_glints[0].Update(0.02f, cell);
    wheel->SpawnSparkle(block.m_glints[0], true);
    const auto sparkles = EffectsOf<FreeSparkle>();
    ASSERT_EQ(sparkles.size(), 1u);
    float x, y;
    wheel->WheelToScreen(block.m_glints[0].GetX(), block.m_glints[0].GetY(), &x, &y);
    EXPECT_NEAR(sparkles[0]->GetPosition().x, x, 1e-5f);
    EXPECT_NEAR(sparkles[0]->GetPosition().y, y, 1e-5f);
    EXPECT_EQ(sparkles[0]->GetMode(), FreeSparkle::MODE_Straight);
}

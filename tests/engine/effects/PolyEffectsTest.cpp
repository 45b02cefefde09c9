// The expanding cloud and the breaking triangles: their lives in an owner's
// effect list, the halving rule, the launch and the drawing.
#include "GlWindow.h"
#include "TestApp.h"
#include "core/GameRandom.h"
#include "effects/AnimatedExpandingPoly.h"
#include "effects/BurstingPolyEffect.h"
#include "effects/ExplodingPolyEffect.h"
#include "media/CTexture.h"
#include "widgets/Nidget.h"

#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Triangle = BurstingPolyEffect::Triangle;

// Matches the callback type of the effects. The counter comes in as the second argument of
// SetCallback and has to outlive the effect.
void CountCall(void* counter) {
    ++*static_cast<int*>(counter);
}

Triangle MakeTriangle(float x0, float y0, float x1, float y1, float x2, float y2) {
    Triangle t;
    const float xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
    for (int i = 0; i < 3; ++i) {
        t.x[i] = xs[i];
        t.y[i] = ys[i];
        t.u[i] = 0.1f * static_cast<float>(i + 1); // distinct per corner
        t.v[i] = 1.0f - 0.2f * static_cast<float>(i);
    }
    return t;
}

struct Corner {
    float x, y, u, v;
};

Corner CornerOf(const Triangle& t, int i) {
    return {t.x[i], t.y[i], t.u[i], t.v[i]};
}

// Texture coordinates are averaged along with the position, so each half goes on showing its own
// part of the picture.
Corner Middle(const Triangle& t, int i, int j) {
    return {(t.x[i] + t.x[j]) / 2, (t.y[i] + t.y[j]) / 2, (t.u[i] + t.u[j]) / 2,
            (t.v[i] + t.v[j]) / 2};
}

void ExpectCorner(const Triangle& t, int i, const Corner& c, const std::string& what) {
    EXPECT_FLOAT_EQ(t.x[i], c.x) << what;
    EXPECT_FLOAT_EQ(t.y[i], c.y) << what;
    EXPECT_FLOAT_EQ(t.u[i], c.u) << what;
    EXPECT_FLOAT_EQ(t.v[i], c.v) << what;
}

// The three indices are a rotation of 0, 1, 2 in each case, so halves built from them in this
// order keep the winding of the whole.
struct SplitCase {
    const char* name;
    Triangle triangle;
    int o, m, l; // longest edge (o, m) and the opposite corner l
};

// GoogleTest finds this by its name and argument type and prints the case's name in place of its
// raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class Splitting : public ::testing::TestWithParam<SplitCase> {};

} // namespace

// The halves are (o, middle, l) and (middle, m, l), sharing the new edge from the middle to the
// opposite corner. For Edge01 the middle is (0.5, 0), so the first half is (0, 0), (0.5, 0), (0.5,
// 0.2).
TEST_P(Splitting, HalvesAcrossTheLongestEdge) {
    const SplitCase& c = GetParam();
    Triangle a, b;
    BurstingPolyEffect::Split(c.triangle, &a, &b);
    const Corner middle = Middle(c.triangle, c.o, c.m);
    ExpectCorner(a, 0, CornerOf(c.triangle, c.o), "a0");
    ExpectCorner(a, 1, middle, "a1");
    ExpectCorner(a, 2, CornerOf(c.triangle, c.l), "a2");
    ExpectCorner(b, 0, middle, "b0");
    ExpectCorner(b, 1, CornerOf(c.triangle, c.m), "b1");
    ExpectCorner(b, 2, CornerOf(c.triangle, c.l), "b2");
}

// Defined above the test cases that use it, because globals within one source file are initialised
// from top to bottom.
const float kRoot3 = std::sqrt(3.0f);

// Guards the EqualEdges case below. If rounding made one edge longer, that case would no longer
// show how a tie is settled, hence the exact comparison.
TEST(BurstingPoly, TheEqualEdgedTriangleReallyHasEqualEdges) {
    const Triangle t = MakeTriangle(0, 0, 1, 0, 0.5f, kRoot3 / 2);
    EXPECT_EQ(std::hypot(t.x[0] - t.x[1], t.y[0] - t.y[1]),
              std::hypot(t.x[1] - t.x[2], t.y[1] - t.y[2]));
    EXPECT_EQ(std::hypot(t.x[0] - t.x[1], t.y[0] - t.y[1]),
              std::hypot(t.x[2] - t.x[0], t.y[2] - t.y[0]));
}

// With equal edges the split goes to the edge from corner 2 to corner 0. The last argument turns
// each case's name into part of the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Triangles, Splitting,
    ::testing::Values(SplitCase{"Edge01", MakeTriangle(0, 0, 1, 0, 0.5f, 0.2f), 0, 1, 2},
                      SplitCase{"Edge12", MakeTriangle(0, 0, 0.1f, -0.5f, 0.1f, 0.5f), 1, 2, 0},
                      SplitCase{"Edge20", MakeTriangle(0, 0, 0.3f, 0.1f, 0, 1), 2, 0, 1},
                      SplitCase{"EqualEdges", MakeTriangle(0, 0, 1, 0, 0.5f, kRoot3 / 2), 2, 0, 1}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

namespace {

// Corners are offsets from the effect's position. Since y grows downward, the third corner is the
// lowest.
const float kXs[3] = {-0.1f, 0.1f, 0.0f}, kYs[3] = {-0.1f, -0.1f, 0.1f};

struct LifeCase {
    const char* name;
    bool exploding;
    int depth;
};

// The same printing hook for the life cases.
void PrintTo(const LifeCase& c, std::ostream* os) {
    *os << c.name;
}

class BreakingLife : public ::testing::TestWithParam<LifeCase> {
protected:
    // The effect is made with new because the test hands it to the owner's list and does not
    // delete it itself.
    BurstingPolyEffect* Make(float x, float y) const {
        if (GetParam().exploding)
            return new ExplodingPolyEffect(x, y, kXs, kYs, GetParam().depth);
        return new BurstingPolyEffect(x, y, kXs, kYs, GetParam().depth);
    }
    int Launched() const {
        int n = 0;
        // The cast relies on this owner holding nothing but breaking triangles; another kind of
        // effect in the list would make it undefined.
        for (Effect* e : owner.GetEffects())
            n += static_cast<BurstingPolyEffect*>(e)->IsLaunched() ? 1 : 0;
        return n;
    }
    Nidget owner{0, 0, 1, 1};
};

} // namespace

// A triangle with depth left is replaced by two of one depth less, so frame n leaves 2 to the
// power n pieces. Depth 3 gives 2, 4 and 8, and the fourth frame launches all 8.
TEST_P(BreakingLife, SplitsOneLevelAFrameThenLaunchesFallsAndEnds) {
    EffectRandom::Seed(7);
    const int depth = GetParam().depth;
    int callbacks = 0;
    BurstingPolyEffect* root = Make(0.5f, 0.5f);
    root->SetCallback(CountCall, &callbacks);
    owner.AddEffect(root);
    for (int frame = 1; frame <= depth; ++frame) {
        owner.UpdateEffects(0.02f);
        ASSERT_EQ(owner.GetEffects().size(), 1u << frame) << "frame " << frame;
        EXPECT_EQ(Launched(), 0) << "frame " << frame;
        // The callback stays with the first triangle and is not handed on to its halves, or the
        // count would rise with every split.
        EXPECT_EQ(callbacks, 1) << "the first triangle ends when it splits";
    }
    // At depth zero the update launches the piece instead of splitting it, so the number of pieces
    // stays the same.
    owner.UpdateEffects(0.02f);
    ASSERT_EQ(owner.GetEffects().size(), 1u << depth);
    EXPECT_EQ(Launched(), 1 << depth);
    for (Effect* e : owner.GetEffects()) {
        auto* piece = static_cast<BurstingPolyEffect*>(e);
        EXPECT_EQ(piece->GetDepth(), 0);
        // Halves must be of the same class as the triangle they came from, or an explosion would
        // turn into a plain burst after one split.
        EXPECT_EQ(dynamic_cast<ExplodingPolyEffect*>(piece) != nullptr, GetParam().exploding);
    }
    for (int i = 0; i < 15; ++i) // 0.75 s of the 0.8 s flight
        owner.UpdateEffects(0.05f);
    EXPECT_EQ(owner.GetEffects().size(), 1u << depth);
    // Brings the flight to 0.85 s, past its 0.8 s. At depth 0 this is also where the first
    // triangle ends and calls back.
    owner.UpdateEffects(0.1f);
    EXPECT_TRUE(owner.GetEffects().empty());
    EXPECT_EQ(callbacks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, BreakingLife,
    ::testing::Values(LifeCase{"Burst0", false, 0}, LifeCase{"Burst1", false, 1},
                      LifeCase{"Burst2", false, 2}, LifeCase{"Burst3", false, 3},
                      LifeCase{"Explode2", true, 2}),
    [](const ::testing::TestParamInfo<LifeCase>& info) { return std::string(info.param.name); });

TEST(BurstingPoly, HalvesKeepColourTextureAndTheirShareOfTheCoordinates) {
    Nidget owner(0, 0, 1, 1);
    owner.SetAlpha(0.5f);
    CTexture texture;
    const float us[3] = {0, 1, 0.5f}, vs[3] = {1, 1, 0};
    auto* root = new BurstingPolyEffect(0.4f, 0.6f, kXs, kYs, 1);
    root->SetColour(0.2f, 0.4f, 0.6f, 0.8f);
    root->SetTexture(&texture, us, vs);
    owner.AddEffect(root);
    // Copied before the update, because root splits there and leaves the list, so it must not be
    // read afterwards.
    Triangle whole = root->GetTriangle(), a, b;
    BurstingPolyEffect::Split(whole, &a, &b);
    owner.UpdateEffects(0.02f);
    ASSERT_EQ(owner.GetEffects().size(), 2u);
    const Triangle* expected[2] = {&a, &b};
    for (int h = 0; h < 2; ++h) {
        auto* half = static_cast<BurstingPolyEffect*>(owner.GetEffects()[h]);
        EXPECT_EQ(half->GetTexture(), &texture);
        EXPECT_FLOAT_EQ(half->GetColourAlpha(), 0.8f);
        EXPECT_FLOAT_EQ(half->GetAlpha(), 0.5f); // the owner's
        // Both halves keep the position of the whole. Their corners are offsets from it, so the
        // pieces join without a gap until they are launched.
        EXPECT_FLOAT_EQ(half->GetX(), 0.4f);
        EXPECT_FLOAT_EQ(half->GetY(), 0.6f);
        for (int i = 0; i < 3; ++i)
            ExpectCorner(half->GetTriangle(), i, CornerOf(*expected[h], i), "half");
    }
}

TEST(BurstingPoly, LaunchHopsUpHarderFromLowerDownAndTumbles) {
    for (uint32_t seed : {1u, 2u, 99u}) {
        EffectRandom::Seed(seed);
        // Takes the same three numbers that Launch will draw. This works because the seed is set
        // again before the piece is built, so the constructor may not draw any, and Launch must
        // draw in the order sideways, upward, spin.
        const float r1 = EffectRandom::Unit(), r2 = EffectRandom::Unit(), r3 = EffectRandom::Unit();
        for (float y : {0.2f, 0.9f}) {
            EffectRandom::Seed(seed);
            BurstingPolyEffect piece(0.5f, y, kXs, kYs, 0);
            piece.Launch();
            EXPECT_TRUE(piece.IsLaunched());
            EXPECT_FLOAT_EQ(piece.GetVelocityX(), (0.5f - r1) * 0.3f / 20);
            // Negative is up. The factor is -0.36 at y = 0.2 and -0.57 at y = 0.9, so a piece
            // lower in the window hops harder for the same draw.
            EXPECT_FLOAT_EQ(piece.GetVelocityY(), r2 * (-1 - y) * 0.3f);
            EXPECT_FLOAT_EQ(piece.GetSpin(), (0.5f - r3) * 150);
            EXPECT_FLOAT_EQ(piece.GetAccelerationX(), 0);
            EXPECT_FLOAT_EQ(piece.GetAccelerationY(), 1.5f);
            EXPECT_FLOAT_EQ(piece.GetLifeLeft(), 0.8f);
            EXPECT_FLOAT_EQ(piece.GetAngle(), 0);
        }
    }
}

TEST(BurstingPoly, AFlyingFragmentFallsSlowsItsSpinAndFadesInItsLastMoment) {
    EffectRandom::Seed(3);
    BurstingPolyEffect piece(0.5f, 0.5f, kXs, kYs, 0);
    piece.SetColour(1, 1, 1, 0.9f);
    EXPECT_FALSE(piece.Update(0.02f)); // launches, does not move yet
    ASSERT_TRUE(piece.IsLaunched());
    EXPECT_FLOAT_EQ(piece.GetY(), 0.5f);
    // Read after the launching update, since the launch sets them at random.
    const float vy = piece.GetVelocityY(), vx = piece.GetVelocityX(), spin = piece.GetSpin();
    EXPECT_FALSE(piece.Update(0.1f));
    // Gravity of 1.5 acts first, adding 0.15 in 0.1 s, and the position then moves with the new
    // velocity. The angle likewise uses the spin after it has lost a third per second.
    EXPECT_FLOAT_EQ(piece.GetVelocityY(), vy + 0.15f);
    EXPECT_FLOAT_EQ(piece.GetY(), 0.5f + (vy + 0.15f) * 0.1f);
    EXPECT_FLOAT_EQ(piece.GetX(), 0.5f + vx * 0.1f);
    EXPECT_FLOAT_EQ(piece.GetSpin(), spin - spin / 3 * 0.1f);
    EXPECT_FLOAT_EQ(piece.GetAngle(), piece.GetSpin() * 0.1f);
    EXPECT_FLOAT_EQ(piece.GetColourAlpha(), 0.9f); // 0.7 s left: not fading yet
    EXPECT_FALSE(piece.Update(0.4f));
    // The fade sets the alpha to 0.3 / 0.6 = 0.5 and does not multiply the colour's own 0.9, which
    // would give 0.45.
    EXPECT_NEAR(piece.GetColourAlpha(), 0.5f, 1e-5); // 0.3 of the 0.6 s fade left
    // The last 0.3 s are used up, and true tells the owner that the effect has ended.
    EXPECT_TRUE(piece.Update(0.31f));
}

TEST(ExplodingPoly, FragmentsFlyOutwardFromThePosition) {
    struct Case {
        float xs[3], ys[3];
        float vx, vy;
    };
    // A diagonal flight shares the speed of 0.25 equally between x and y, about 0.177 each.
    const float s = 0.25f / std::sqrt(2.0f);
    // The corners average (0.2, 0), (-0.2, -0.2) and (0, 0.3). Each piece flies from the position
    // towards that average, and the speed is 0.25 however far out it lies.
    const Case cases[] = {
        {{0.1f, 0.2f, 0.3f}, {-0.1f, 0.0f, 0.1f}, 0.25f, 0},
        {{-0.1f, -0.2f, -0.3f}, {-0.1f, -0.2f, -0.3f}, -s, -s},
        {{0.0f, 0.1f, -0.1f}, {0.2f, 0.3f, 0.4f}, 0, 0.25f},
    };
    EffectRandom::Seed(11);
    for (const Case& c : cases) {
        ExplodingPolyEffect piece(0.5f, 0.5f, c.xs, c.ys, 0);
        piece.Launch();
        EXPECT_NEAR(piece.GetVelocityX(), c.vx, 1e-6);
        EXPECT_NEAR(piece.GetVelocityY(), c.vy, 1e-6);
        EXPECT_FLOAT_EQ(piece.GetAccelerationY(), 1.5f);
        EXPECT_FLOAT_EQ(piece.GetLifeLeft(), 0.8f);
    }
}

namespace {

// n = 1: one quad from the pairs (A0, B0) and (A1, B1), a square of side 0.4
// around the local origin.
const Vec2 kSquare[4] = {{-0.2f, -0.2f}, {0.2f, -0.2f}, {-0.2f, 0.2f}, {0.2f, 0.2f}};
// One texture point for each point of the shape, in the same order.
const Vec2 kSquareTexture[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

} // namespace

TEST(AnimatedExpandingPoly, TheShapeIsMappedFromItsNidgetAndCentredOnTheEffect) {
    TestApp app(1000, 500); // wide: local x is narrowed by 500 / 1000
    Nidget space(0.2f, 0.1f, 0.4f, 0.6f);
    const auto shown = app.Show(space);
    const Vec2 shape[4] = {{0, 0}, {0.5f, 0}, {0, 1}, {0.5f, 1}};
    // Local x 0 and 0.5 map to 0.4 and 0.5, and y 0 and 1 map to 0.4 and 1.0. The middle (0.45,
    // 0.7) becomes the effect's position, and the points are kept as offsets from it, so that
    // growing spreads them evenly.
    AnimatedExpandingPoly cloud(shape, kSquareTexture, 1, &space);
    // Mapped: x' = x * 0.5 * 0.4 + 0.2 + 0.2, y' = y * 0.6 + 0.1 + 0.3.
    EXPECT_FLOAT_EQ(cloud.GetX(), 0.45f);
    EXPECT_FLOAT_EQ(cloud.GetY(), 0.7f);
    const Vec2 expected[4] = {{-0.05f, -0.3f}, {0.05f, -0.3f}, {-0.05f, 0.3f}, {0.05f, 0.3f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(cloud.GetPoint(i).x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(cloud.GetPoint(i).y, expected[i].y, 1e-6) << i;
    }
}

TEST(AnimatedExpandingPoly, StepsThroughItsFramesGrowsAndEndsAfterPointThreeSeconds) {
    TestApp app(400, 400);
    Nidget space(0, 0, 1, 1);
    CTexture textures[4];
    CTexture* frames[4] = {&textures[0], &textures[1], &textures[2], &textures[3]};
    // Four numbers per frame. Zeros will do, as this test draws nothing.
    const float coords[16] = {};
    auto* cloud = new AnimatedExpandingPoly(kSquare, kSquareTexture, 1, &space);
    cloud->SetFrames(frames, coords, 4);
    int callbacks = 0;
    cloud->SetCallback(CountCall, &callbacks);
    space.AddEffect(cloud);
    // Each frame lasts 0.075 s; checked between the changes, 0.01 s a step.
    const struct {
        // Steps are counted from the start and not from the row before. Step 7 is at 0.07 s, just
        // short of the first change at 0.075 s, and step 10 is past it.
        int steps, frame;
    } table[] = {{5, 0}, {7, 0}, {10, 1}, {14, 1}, {17, 2}, {21, 2}, {25, 3}, {29, 3}};
    int done = 0;
    for (const auto& row : table) {
        for (; done < row.steps; ++done)
            space.UpdateEffects(0.01f);
        // Must stop the test on failure: once the cloud has left the list, the reads through its
        // pointer below would not be valid.
        ASSERT_EQ(space.GetEffects().size(), 1u);
        EXPECT_EQ(cloud->GetFrame(), row.frame) << "after " << row.steps << " steps";
        EXPECT_NEAR(cloud->GetScale(), 1 + 2 * 0.01f * row.steps, 1e-4);
    }
    EXPECT_EQ(callbacks, 0);
    space.UpdateEffects(0.02f); // 0.31 s
    EXPECT_TRUE(space.GetEffects().empty());
    EXPECT_EQ(callbacks, 1);
}

TEST(AnimatedExpandingPoly, KeepsAtMostTenFramesAndStaysOnTheLast) {
    TestApp app(400, 400);
    Nidget space(0, 0, 1, 1);
    CTexture texture;
    CTexture* frames[12];
    float coords[48] = {};
    std::fill(std::begin(frames), std::end(frames), &texture);
    AnimatedExpandingPoly cloud(kSquare, kSquareTexture, 1, &space);
    cloud.SetFrames(frames, coords, 12);
    // Twelve are offered and the last two are dropped, so the 0.3 s of life is shared by ten
    // frames.
    EXPECT_EQ(cloud.GetFrameCount(), 10);
    // Stops at 0.295 s, within the tenth frame and before the life runs out.
    for (int i = 0; i < 295; ++i) // 0.03 s a frame
        cloud.Update(0.001f);
    EXPECT_EQ(cloud.GetFrame(), 9);
}

namespace {

// Effects drawn into the real hidden window with the game's projection.
class PolyDrawing : public ::testing::Test {
protected:
    // Members are set up in the order of their declaration, so the real window exists before the
    // app. Both use 320 by 240, which lets At turn window units into pixels.
    PolyDrawing() : window(GlWindow::Get(320, 240)), app(320, 240) {
        app.Init();
        app.Resize(320, 240);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
    }
    // The pixel at window units (x, y).
    uint32_t At(float x, float y) const {
        // The casts cut off the fraction, so y = 0.58 reads row 139. The colour comes back as
        // 0xRRGGBB.
        return window.ReadPixel(static_cast<int>(x * 320), static_cast<int>(y * 240));
    }
    GlWindow& window;
    TestApp app;
};

} // namespace

TEST_F(PolyDrawing, AFragmentIsDrawnAtItsPositionWhateverTheCurrentTransform) {
    BurstingPolyEffect piece(0.3f, 0.6f, kXs, kYs, 0);
    piece.SetColour(1, 0, 0, 1);
    // If Draw added its position to this transform, the triangle would land around (0.7, 0.7) and
    // the second pixel checked below would be red.
    glTranslatef(0.4f, 0.1f, 0); // a parent's transform left in place
    piece.Draw(0);
    glLoadIdentity();
    EXPECT_EQ(At(0.3f, 0.58f), 0xFF0000u);
    EXPECT_EQ(At(0.7f, 0.62f), 0x000000u);
    EXPECT_EQ(At(0.3f, 0.45f), 0x000000u);
}

// Its bounds (what a frame drawn in parts draws again) grow with it.
TEST_F(PolyDrawing, TheCloudIsDrawnAroundItsMiddleAndGrows) {
    Nidget space(0, 0, 1, 1);
    const auto shown = app.Show(space);
    // 320 x 240: local x is narrowed to 3/4, so the square spans
    // x 0.35..0.65 and y 0.3..0.7.
    AnimatedExpandingPoly cloud(kSquare, kSquareTexture, 1, &space);
    // The low alpha must not show: the pixels below are still expected in full green.
    cloud.SetColour(0, 1, 0, 0.1f);
    cloud.Draw(0);
    EXPECT_EQ(At(0.5f, 0.5f), 0x00FF00u);
    EXPECT_EQ(At(0.4f, 0.35f), 0x00FF00u);
    EXPECT_EQ(At(0.3f, 0.5f), 0x000000u);
    EXPECT_EQ(At(0.5f, 0.25f), 0x000000u);
    ScreenBox box;
    ASSERT_TRUE(cloud.GetBounds(&box));
    // 0.5 - 0.2 * 0.75 = 0.35 across. The height is not narrowed, so the bottom is 0.5 + 0.2 =
    // 0.7.
    EXPECT_NEAR(box.left, 0.35f, 1e-5f);
    EXPECT_NEAR(box.bottom, 0.7f, 1e-5f);
    // The scale grows by 2 per second, so the half sizes 0.15 and 0.2 become 0.225 and 0.3.
    cloud.Update(0.25f); // scale 1.5: x 0.275..0.725, y 0.2..0.8
    ASSERT_TRUE(cloud.GetBounds(&box));
    EXPECT_NEAR(box.left, 0.275f, 1e-5f);
    EXPECT_NEAR(box.top, 0.2f, 1e-5f);
    EXPECT_NEAR(box.right, 0.725f, 1e-5f);
    EXPECT_NEAR(box.bottom, 0.8f, 1e-5f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    cloud.Draw(0);
    // The first two points were black before the growth and are covered now; the third is still
    // outside.
    EXPECT_EQ(At(0.3f, 0.5f), 0x00FF00u);
    EXPECT_EQ(At(0.5f, 0.25f), 0x00FF00u);
    EXPECT_EQ(At(0.2f, 0.5f), 0x000000u);
}

TEST_F(PolyDrawing, TheCloudShowsItsCurrentFramesRectangleWithVUpward) {
    // Row 0 (v near 0): red, blue. Row 1 (v near 1): green, green.
    const unsigned char texels[16] = {255, 0,   0, 255, 0, 0,   255, 255,
                                      0,   255, 0, 255, 0, 255, 0,   255};
    CTexture texture;
    texture.LoadPixels(2, 2, texels);
    CTexture* frames[2] = {&texture, &texture};
    // Frame 0 spans the texel middles; frame 1 the same, mirrored left to right.
    const float coords[8] = {0.25f, 0.75f, 0.25f, 0.75f, 0.75f, 0.25f, 0.25f, 0.75f};
    Nidget space(0, 0, 1, 1);
    AnimatedExpandingPoly cloud(kSquare, kSquareTexture, 1, &space);
    cloud.SetFrames(frames, coords, 2);
    cloud.Draw(0);
    // The square spans x 0.35..0.65 and y 0.3..0.7; its top shows vb.
    auto dominant = [](uint32_t rgb) {
        // A channel has to exceed the other two together, so some mixing with neighbouring texels
        // is allowed; an even mix gives a question mark and fails.
        const uint32_t r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        return r > g + b ? 'r' : g > r + b ? 'g' : b > r + g ? 'b' : '?';
    };
    EXPECT_EQ(dominant(At(0.37f, 0.32f)), 'g');
    EXPECT_EQ(dominant(At(0.37f, 0.68f)), 'r');
    EXPECT_EQ(dominant(At(0.63f, 0.68f)), 'b');
    // With two frames each lasts 0.15 s, so 0.16 s is just into the second. Its u values are
    // swapped, which puts blue on the left and red on the right.
    cloud.Update(0.16f); // on to frame 1
    ASSERT_EQ(cloud.GetFrame(), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    cloud.Draw(0);
    // Grown to 1.32: x 0.302..0.698, y 0.236..0.764.
    EXPECT_EQ(dominant(At(0.32f, 0.75f)), 'b');
    EXPECT_EQ(dominant(At(0.68f, 0.75f)), 'r');
}

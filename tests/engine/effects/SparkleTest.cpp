// Flying sparkles, their trails and the particles they shed.
#include "FrameCapture.h"
#include "GlWindow.h"
#include "TestApp.h"
#include "core/GameRandom.h"
#include "effects/FreeSparkle.h"
#include "effects/SparklePooEffect2.h"
#include "effects/SparkleTrail.h"
#include "media/CTexture.h"
#include "widgets/Nidget.h"

#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr float kEps = 1e-5f;

float Length(Vec2 v) {
    return v.Length();
}

// GoogleTest builds a fresh fixture for each test, so each starts from the same random sequence
// and an empty owner. Adding a random draw to a test shifts the later draws in that test alone.
class Sparkles : public ::testing::Test {
protected:
    Sparkles() { EffectRandom::Seed(1234); }

    // A sparkle attached to the owner (alpha 1), which deletes it.
    FreeSparkle* Attach(int mode, bool shortLife, float x = 0.5f, float y = 0.5f) {
        // The pointer is good only until the owner drops the effect, through ClearEffects or an
        // UpdateEffects that finishes it.
        auto* sparkle = new FreeSparkle(x, y, 0.01f, 45.0f, nullptr, mode, shortLife);
        owner.AddEffect(sparkle);
        return sparkle;
    }

    Nidget owner{0, 0, 1, 1};
};

} // namespace

// The values are random, so each range is sampled 50 times and only its ends are checked. These
// sparkles live on the stack and have no owner, which is enough as long as they are not updated.
TEST_F(Sparkles, ConstructionDrawsItsLifeAndMotionFromTheRanges) {
    for (int i = 0; i < 50; ++i) {
        FreeSparkle longLife(0.5f, 0.5f, 0.01f, 45, nullptr, FreeSparkle::MODE_Homing, false);
        EXPECT_GE(longLife.GetLifetime(), 1.5f);
        EXPECT_LE(longLife.GetLifetime(), 3.0f);
        // A life of 3 s fades over its last 0.3 s, and the shortest of 0.15 s over its last 0.015
        // s.
        EXPECT_FLOAT_EQ(longLife.GetFadeTime(), longLife.GetLifetime() / 10);
        EXPECT_EQ(longLife.GetTrailKind(), FreeSparkle::TRAIL_AndParticles);
        EXPECT_GE(longLife.GetAccelerationScale().x, 0.3f);
        EXPECT_LE(longLife.GetAccelerationScale().x, 0.4f);
        // One scale serves both axes, compared exactly. Two separate draws would bend the
        // acceleration away from the line to the target.
        EXPECT_EQ(longLife.GetAccelerationScale().x, longLife.GetAccelerationScale().y);
        EXPECT_LE(std::fabs(longLife.GetSpin()), 180.0f);

        FreeSparkle shortLife(0.5f, 0.5f, 0.01f, 45, nullptr, FreeSparkle::MODE_Homing, true);
        EXPECT_GE(shortLife.GetLifetime(), 0.15f);
        EXPECT_LE(shortLife.GetLifetime(), 0.35f);

        // The short-life flag gives a straight sparkle another range than a homing one: 0.4 to
        // 0.45 s instead of 0.15 to 0.35 s.
        FreeSparkle burst(0.5f, 0.5f, 0.01f, 45, nullptr, FreeSparkle::MODE_Straight, true);
        EXPECT_GE(burst.GetLifetime(), 0.4f);
        EXPECT_LE(burst.GetLifetime(), 0.45f);
        EXPECT_NEAR(Length(burst.GetVelocity()), 0.5f, kEps);
        EXPECT_EQ(burst.GetFadeTime(), 0.0f);
        EXPECT_EQ(burst.GetTrailKind(), FreeSparkle::TRAIL_Only);
    }
}

TEST_F(Sparkles, AHomingSparkleIsFullyVisibleUntilItsFadeThenEnds) {
    FreeSparkle* sparkle = Attach(FreeSparkle::MODE_Homing, true);
    const float fade = sparkle->GetFadeTime();
    // The fade can be as short as 0.015 s, so the step has to be much smaller for several updates
    // to fall inside it. A step of 0.02 could jump over the whole fade.
    const float dt = 0.001f;
    bool faded = false;
    while (!sparkle->Update(dt)) {
        const float life = sparkle->GetLifetime();
        // Update has to return true in the very step that uses up the life, so a sparkle that goes
        // on has some left.
        ASSERT_GT(life, 0.0f);
        // At the moment life equals fade both branches expect 1, so the alpha does not jump where
        // the fade begins. Halfway through the fade it is 0.5.
        if (life >= fade) {
            ASSERT_EQ(sparkle->GetDrawAlpha(), 1.0f) << "life " << life;
        } else {
            ASSERT_NEAR(sparkle->GetDrawAlpha(), life / fade, kEps);
            faded = true;
        }
    }
    // Without this the test would pass even if the loop ended before it reached the fade branch.
    EXPECT_TRUE(faded);
    // Update only reports the end. The sparkle is still with the owner and can be read here,
    // whereas UpdateEffects would have removed it.
    EXPECT_LE(sparkle->GetLifetime(), 0.0f);
}

TEST_F(Sparkles, AHomingSparkleSteersTowardItsTarget) {
    FreeSparkle* sparkle = Attach(FreeSparkle::MODE_Homing, false, 0.2f, 0.3f);
    sparkle->SetTarget(0.9f, 0.1f);
    const float dt = 0.02f;
    Vec2 towards = Vec2(0.9f, 0.1f) - Vec2(0.2f, 0.3f);
    towards.Normalise();
    // The expectation is built before Update, which changes the velocity it starts from. The
    // offset (0.7, -0.2) has length 0.728 and normalises to about (0.962, -0.275); with a scale of
    // 0.3 to 0.4 and a step of 0.02 the velocity changes by 0.006 to 0.008.
    Vec2 expected = sparkle->GetVelocity() + towards.Scaled(sparkle->GetAccelerationScale()) * dt;
    expected.Limit(FreeSparkle::kMaxSpeed);
    sparkle->Update(dt);
    EXPECT_NEAR(sparkle->GetVelocity().x, expected.x, kEps);
    EXPECT_NEAR(sparkle->GetVelocity().y, expected.y, kEps);
    // The move uses the new, already limited velocity, not the one from before the step.
    EXPECT_NEAR(sparkle->GetPosition().x, 0.2f + expected.x * dt, kEps);
    EXPECT_NEAR(sparkle->GetPosition().y, 0.3f + expected.y * dt, kEps);
}

TEST_F(Sparkles, AHomingSparkleNeverMovesFasterThanTheLimit) {
    struct Case {
        unsigned seed;
        float x, y, tx, ty, dt;
    };
    const Case cases[] = {
        {1, 0.5f, 0.5f, 0.0f, 0.0f, 0.02f},
        {7, 0.1f, 0.9f, 1.0f, 0.0f, 0.05f},
        {99, 0.5f, 0.5f, 0.5f, 0.5f, 0.01f}, // already at the target
        {2024, 0.9f, 0.1f, 0.0f, 1.0f, 0.1f},
    };
    for (const Case& c : cases) {
        // Seeding again for each case keeps its draws independent of the cases before it, so cases
        // can be added or reordered.
        EffectRandom::Seed(c.seed);
        FreeSparkle* sparkle = Attach(FreeSparkle::MODE_Homing, false, c.x, c.y);
        sparkle->SetTarget(c.tx, c.ty);
        Vec2 before = sparkle->GetPosition();
        while (!sparkle->Update(c.dt)) {
            const Vec2 now = sparkle->GetPosition();
            // This also catches a direction that cannot be normalised, as when the target is the
            // starting point: a NaN speed fails the comparison.
            ASSERT_LE(Length(sparkle->GetVelocity()), FreeSparkle::kMaxSpeed + kEps);
            ASSERT_LE(Length(now - before), FreeSparkle::kMaxSpeed * c.dt + kEps);
            before = now;
        }
        // Removes the sparkle and the particles it shed, so the next case starts with an empty
        // owner.
        owner.ClearEffects();
    }
}

// Only the sparkle is updated, not the owner, so the shed particles do not age and the count grows
// by exactly one a frame. The 25 frames take 0.25 s, well inside the shortest long life of 1.5 s,
// and go past the trail's limit of 20 points.
TEST_F(Sparkles, AHomingSparkleShedsAParticleAndATrailPointEveryFrame) {
    FreeSparkle* sparkle = Attach(FreeSparkle::MODE_Homing, false);
    for (int i = 1; i <= 25; ++i) {
        ASSERT_FALSE(sparkle->Update(0.01f));
        ASSERT_EQ(owner.GetEffects().size(), 1u + static_cast<size_t>(i));
        ASSERT_EQ(sparkle->GetTrail().GetPoints().size(), std::min<size_t>(i, 20));
        // The trail point is recorded after the move, so the newest one is where the sparkle is
        // now.
        EXPECT_EQ(sparkle->GetTrail().GetPoints().back().x, sparkle->GetPosition().x);
    }
    EXPECT_NE(dynamic_cast<SparklePooEffect2*>(owner.GetEffects()[1]), nullptr);
}

TEST_F(Sparkles, AStraightSparkleFliesStraightKeepsATrailAndNeverFades) {
    FreeSparkle* sparkle = Attach(FreeSparkle::MODE_Straight, false);
    const Vec2 velocity = sparkle->GetVelocity();
    Vec2 expected = sparkle->GetPosition();
    int frames = 0;
    while (!sparkle->Update(0.01f)) {
        // Summed step by step as the sparkle moves. Rounding builds up over the frames, hence the
        // wider tolerance of 1e-4 below, while the velocity must stay exactly the same.
        expected += velocity * 0.01f;
        ++frames;
        ASSERT_EQ(sparkle->GetDrawAlpha(), 1.0f);
        ASSERT_EQ(sparkle->GetVelocity().x, velocity.x);
        ASSERT_NEAR(sparkle->GetPosition().x, expected.x, 1e-4f);
        ASSERT_NEAR(sparkle->GetPosition().y, expected.y, 1e-4f);
    }
    // A life of 0.4 s takes 40 updates of 0.01 s, and the last returns true and is not counted.
    EXPECT_GE(frames, 39);
    EXPECT_EQ(owner.GetEffects().size(), 1u); // sheds nothing
    EXPECT_EQ(sparkle->GetTrail().GetPoints().size(), SparkleTrail::kMaxPoints);
}

TEST_F(Sparkles, ATrailKeepsTheNewestTwentyPoints) {
    SparkleTrail trail;
    // One point more than the trail holds, each with its index as x, so the ends show which point
    // was dropped.
    for (int i = 0; i < 21; ++i)
        trail.AddPoint(Vec2(static_cast<float>(i), 0));
    ASSERT_EQ(trail.GetPoints().size(), 20u);
    EXPECT_EQ(trail.GetPoints().front().x, 1.0f); // the oldest went
    EXPECT_EQ(trail.GetPoints().back().x, 20.0f);
}

TEST_F(Sparkles, AParticleStartsBehindTheSparkleAndDriftsBack) {
    for (int i = 0; i < 50; ++i) {
        FreeSparkle* sparkle = Attach(FreeSparkle::MODE_Straight, false);
        SparklePooEffect2 poo(sparkle->GetPosition(), sparkle->GetVelocity());
        Vec2 back = sparkle->GetVelocity() * -1.0f;
        back.Normalise();
        Vec2 offset = poo.GetPosition() - sparkle->GetPosition();
        // Taken before offset is normalised in place, after which its length would be 1.
        const float distance = offset.Length();
        EXPECT_GE(distance, 0.01f - kEps);
        EXPECT_LE(distance, 0.05f + kEps);
        offset.Normalise();
        // Both vectors have length 1, so their dot product is the cosine of the angle between
        // them, and a smaller angle gives a larger value. The extra half degree leaves room for
        // rounding.
        EXPECT_GE(offset.Dot(back), std::cos(30.5f * 3.14159265f / 180)); // within 30 degrees
        Vec2 velocity = poo.GetVelocity();
        EXPECT_GE(velocity.Length(), 0.02f - kEps);
        EXPECT_LE(velocity.Length(), 0.04f + kEps);
        velocity.Normalise();
        EXPECT_NEAR(velocity.Dot(offset), 1.0f, 1e-4f); // moving the same way
        EXPECT_EQ(poo.GetAcceleration().x, 0.0f);
        // y grows downwards on the screen, so a positive acceleration makes the particle sink.
        EXPECT_GE(poo.GetAcceleration().y, 0.3f);
        EXPECT_LE(poo.GetAcceleration().y, 0.5f);
        EXPECT_GE(poo.GetHalfSize(), 0.3f * 0.006f - kEps);
        EXPECT_LE(poo.GetHalfSize(), 0.006f + kEps);
        EXPECT_GE(poo.GetLifetime(), 0.8f);
        EXPECT_LE(poo.GetLifetime(), 1.2f);
        owner.ClearEffects();
    }
}

TEST_F(Sparkles, AParticleIsDampedLimitedAndEnds) {
    FreeSparkle* sparkle = Attach(FreeSparkle::MODE_Straight, false);
    SparklePooEffect2 poo(sparkle->GetPosition(), sparkle->GetVelocity());
    const float dt = 0.01f;
    // The order matters: accelerate, then damp, then move by the damped velocity.
    Vec2 expected = (poo.GetVelocity() + poo.GetAcceleration() * dt) * 0.99f;
    const Vec2 start = poo.GetPosition();
    ASSERT_FALSE(poo.Update(dt));
    EXPECT_NEAR(poo.GetVelocity().x, expected.x, 1e-6f);
    EXPECT_NEAR(poo.GetVelocity().y, expected.y, 1e-6f);
    EXPECT_NEAR(poo.GetPosition().y, start.y + expected.y * dt, 1e-6f);
    float maxSpeed = 0;
    while (!poo.Update(dt))
        maxSpeed = std::max(maxSpeed, Length(poo.GetVelocity()));
    // Sinking at 0.3 per second squared it would pass 0.2 per second: held at 0.04.
    EXPECT_NEAR(maxSpeed, SparklePooEffect2::kMaxSpeed, 1e-4f);
    EXPECT_LE(poo.GetLifetime(), 0.0f);
}

TEST_F(Sparkles, FinishedSparklesAndParticlesLeaveTheOwnerWithTheCallback) {
    std::vector<void*> calls;
    FreeSparkle* sparkle = Attach(FreeSparkle::MODE_Homing, true);
    // The lambda captures nothing and gets the vector only through its argument. It stores that
    // argument, so the list shows both how often it was called and with what.
    sparkle->SetCallback([](void* arg) { static_cast<std::vector<void*>*>(arg)->push_back(arg); },
                         &calls);
    int frames = 0;
    // The frame limit makes a callback that does not come fail the test instead of hanging it.
    while (calls.empty() && frames < 100) {
        owner.UpdateEffects(0.02f);
        ++frames;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], &calls);
    EXPECT_LE(frames, 18); // at most 0.35 s
    // Only addresses are compared; the finished sparkle must not be read any more.
    for (const Effect* e : owner.GetEffects())
        EXPECT_NE(e, sparkle);
    EXPECT_FALSE(owner.GetEffects().empty()); // its particles still fall
    for (int i = 0; i < 61; ++i)
        owner.UpdateEffects(0.02f); // 1.22 s: the last particle has gone
    EXPECT_TRUE(owner.GetEffects().empty());
    // The later updates must not call back a second time.
    EXPECT_EQ(calls.size(), 1u);
}

// ---- Drawing ----------------------------------------------------------------

namespace {

class SparkleDrawing : public Sparkles {
protected:
    SparkleDrawing() : window(GlWindow::Get(320, 240)), app(320, 240) {
        // Large enough that the clamped edge texels do not blur the ribbon's
        // narrow band of the texture.
        std::vector<unsigned char> white(64 * 64 * 4, 255);
        // Loaded in the body, after GlWindow::Get, because a texture needs a current GL context.
        // White texels leave the drawn colour to the vertex colour and alpha.
        texture.LoadPixels(64, 64, white.data());
        glViewport(0, 0, 320, 240);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Both axes run from 0 to 1 with y downwards, so (0.5, 0.5) is pixel (160, 120).
        glOrtho(0, 1, 1, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_BLEND);
        // White blended over black gives 255 times the alpha, so a test can read the alpha from a
        // pixel.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    GlWindow& window;
    TestApp app;
    CTexture texture;
};

} // namespace

TEST_F(SparkleDrawing, ASparkleDrawsItsSquareAtItsPosition) {
    // 0.05 half-size: 12 pixels each way in a 320 x 240 window once the
    // window's shape is corrected.
    auto* sparkle =
        new FreeSparkle(0.5f, 0.5f, 0.05f, 0, &texture, FreeSparkle::MODE_Straight, false);
    owner.AddEffect(sparkle);
    // At a speed of 0.5 this step moves the sparkle 0.00005, about a sixtieth of a pixel, so it is
    // still at the centre.
    ASSERT_FALSE(sparkle->Update(1e-4f)); // one trail point: no ribbon yet
    owner.DrawEffects(0);
    EXPECT_EQ(window.ReadPixel(160, 120), 0xFFFFFFu);
    EXPECT_EQ(window.ReadPixel(169, 129), 0xFFFFFFu);
    // Uncorrected, 0.05 of the width would be 16 pixels. Corrected it is 12, the same as 0.05 of
    // the height.
    EXPECT_EQ(window.ReadPixel(176, 120), 0x000000u); // beyond the corrected width
    EXPECT_EQ(window.ReadPixel(160, 136), 0x000000u);
    EXPECT_EQ(window.ReadPixel(100, 120), 0x000000u);
}

TEST_F(SparkleDrawing, ATrailNeedsTwoPointsAndDrawsAtHalfAlpha) {
    SparkleTrail trail;
    trail.AddPoint(Vec2(0.2f, 0.5f));
    trail.Draw(1, &texture);
    EXPECT_EQ(window.ReadPixel(64, 120), 0x000000u);
    trail.AddPoint(Vec2(0.8f, 0.5f));
    trail.Draw(1, &texture);
    // The shift picks red out of 0xRRGGBB. The first Draw left the frame black, so this is one
    // layer at half alpha and not two.
    EXPECT_NEAR(static_cast<int>(window.ReadPixel(160, 120) >> 16), 128, 2);
    EXPECT_EQ(window.ReadPixel(160, 126), 0x000000u); // 0.02 wide: under 5 pixels
    EXPECT_EQ(window.ReadPixel(270, 120), 0x000000u); // beyond the newest point
}

// A trail that curves across the frame is told a segment at a time: every
// pixel it draws lies in one of its segments' boxes, and together they cover
// far less of the frame than the one box of its bounds, which the frame would
// otherwise draw again whole around it.
TEST_F(SparkleDrawing, ATrailsSegmentBoxesHoldAllItDrawsInLittleOfItsBox) {
    SparkleTrail trail;
    for (int i = 0; i < 20; ++i) {
        // The angle runs from 0 to 1.52, nearly a quarter turn, so the trail bends from (0.15,
        // 0.85) to about (0.85, 0.19). A straight diagonal would not test the curve.
        const float a = 0.08f * static_cast<float>(i);
        trail.AddPoint(Vec2(0.15f + 0.7f * std::sin(a), 0.85f - 0.7f * (1.0f - std::cos(a))));
    }
    trail.Draw(2, &texture);
    std::vector<ScreenBox> boxes;
    trail.AddSegmentBoxes(&boxes);
    // Twenty points make 19 segments.
    ASSERT_EQ(boxes.size(), 19u);
    // Pixel centres, with the pixel's margin the frame adds round every box.
    auto inside = [](const ScreenBox& b, int x, int y) {
        const float px = (static_cast<float>(x) + 0.5f) / 320,
                    py = (static_cast<float>(y) + 0.5f) / 240;
        return px >= b.left - 1.0f / 320 && px <= b.right + 1.0f / 320 &&
               py >= b.top - 1.0f / 240 && py <= b.bottom + 1.0f / 240;
    };
    const ScreenBox whole = trail.GetBounds();
    const FrameCapture frame = FrameCapture::Read(320, 240); // bottom row first
    int drawn = 0, covered = 0, inWhole = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            bool inPiece = false;
            for (const ScreenBox& b : boxes)
                inPiece = inPiece || inside(b, x, y);
            // A pixel inside several overlapping boxes counts once.
            covered += inPiece;
            inWhole += inside(whole, x, y);
            // The capture starts at the bottom row while y counts from the top, hence 239 - y.
            // There are three bytes a pixel and the first is enough for white on black.
            if (frame.rgb[(static_cast<size_t>(239 - y) * 320 + x) * 3] != 0) {
                ++drawn;
                EXPECT_TRUE(inPiece) << "pixel " << x << ", " << y;
            }
        }
    // Makes sure a trail was drawn, since an empty frame would pass the check inside the loop.
    EXPECT_GT(drawn, 500);
    EXPECT_LT(covered, inWhole / 3);
}

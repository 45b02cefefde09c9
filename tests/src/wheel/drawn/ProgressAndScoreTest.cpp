// The progress ring and the score display.
#include "DrawnWheelFixture.h"

#include "GlWindow.h"
#include "ProgressRing.h"
#include "ScoreWidget.h"
#include "widgets/TextNidget.h"

#include <GL/gl.h>
#include <cmath>

namespace {

class ProgressAndScore : public DrawnWheelFixture {
protected:
    ProgressAndScore() : DrawnWheelFixture(1000, 1000) {}
    // Steps the widget at 0.02 s a frame, so one second is 50 updates. The small slack keeps float
    // rounding from adding a 51st.
    void Run(Nidget& n, float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            n.Update(0.02f);
    }
};

} // namespace

TEST_F(ProgressAndScore, TheRingGlidesToItsTargetAndClampsFractions) {
    ProgressRing ring(0.1f, 0.1f, 0.8f, 0.8f);
    EXPECT_TRUE(ring.IsDisabled()); // never takes the mouse
    EXPECT_FLOAT_EQ(ring.GetRadius(), 0.4f);
    ring.SetSpeed(0.3f);
    ring.SetTarget(0.5f);
    EXPECT_TRUE(ring.IsFilling());
    Run(ring, 1.0f);
    EXPECT_NEAR(ring.GetValue(), 0.3f, 1e-4f);
    // At 0.3 a second this would add 0.21 and reach 0.51, so the exact 0.5 shows that the ring
    // stops at its target.
    Run(ring, 0.7f);
    EXPECT_FLOAT_EQ(ring.GetValue(), 0.5f);
    ring.SetTarget(-2.0f);
    EXPECT_EQ(ring.GetTarget(), 0.0f);
    ring.SetValue(7.0f);
    EXPECT_EQ(ring.GetValue(), 1.0f);
    ring.SetInnerRadius(0.01f);
    EXPECT_FLOAT_EQ(ring.GetInnerRadius(), 0.1f);
    // A negative speed must not move the value: after a second of updates it is still 1.
    ring.SetSpeed(-1);
    Run(ring, 1.0f);
    EXPECT_EQ(ring.GetValue(), 1.0f);
}

TEST_F(ProgressAndScore, TheRingsSparklesBounceBetweenItsEdges) {
    ProgressRing ring(0.1f, 0.1f, 0.8f, 0.8f);
    // Both start at the opposite end, so the first position read replaces them.
    float lowest = 1, highest = 0;
    bool turned = false;
    // 1000 frames are 20 s. Even at the slowest speed, 0.1, a sparkle crosses the ring's width in
    // 10 s, so sparkle 0 is sure to meet an edge and turn.
    for (int frame = 0; frame < 1000; ++frame) {
        const float before = ring.GetSparkle(0).speed;
        ring.Update(0.02f);
        for (int i = 0; i < ProgressRing::kSparkles; ++i) {
            lowest = std::min(lowest, ring.GetSparkle(i).t);
            highest = std::max(highest, ring.GetSparkle(i).t);
        }
        // The sign of the speed is the direction, so a change of sign within one update is a
        // bounce.
        turned |= (before > 0) != (ring.GetSparkle(0).speed > 0);
        const float speed = std::fabs(ring.GetSparkle(0).speed);
        EXPECT_GE(speed, 0.1f);
        EXPECT_LE(speed, 0.5f);
    }
    // Exact equality holds only if a sparkle is set onto the edge it reaches instead of
    // overshooting or turning short of it.
    EXPECT_EQ(lowest, 0.0f);
    EXPECT_EQ(highest, 1.0f);
    EXPECT_TRUE(turned);
}

// Drawn and read back: half a ring is the bottom half, the top stays empty.
TEST_F(ProgressAndScore, HalfAFillCoversTheBottomHalfOfTheRing) {
    GlWindow& window = GlWindow::Get();
    app->SetMouse(0, 0);
    ProgressRing ring(0.1f, 0.1f, 0.8f, 0.8f);
    ring.SetBackgroundColour(0, 0, 1, 1);
    ring.SetFillColour(1, 0, 0, 1);
    ring.SetInnerRadius(0.5f);
    ring.SetValue(0.5f);
    // A fully transparent picture, with the blending enabled below, keeps the sparkles from
    // colouring the sampled pixels.
    std::vector<unsigned char> clear(8 * 8 * 4, 0);
    app->GetTexture(TEX_Sparkle2).LoadPixels(8, 8, clear.data());
    glViewport(0, 0, window.Width(), window.Height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Y runs downwards here, so a positive dy in the samples is towards the bottom.
    glOrtho(0, 1, 1, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClear(GL_COLOR_BUFFER_BIT);
    ring.Draw(0);
    // The app is 1000 x 1000, so the ring's radius 0.4 is 0.4 of the
    // viewport both ways; sample at 0.75 of it.
    auto at = [&](float dx, float dy) {
        return window.ReadPixel(static_cast<int>((0.5f + 0.3f * dx) * window.Width()),
                                static_cast<int>((0.5f + 0.3f * dy) * window.Height()));
    };
    EXPECT_EQ(at(0, 1), 0xff0000u);  // bottom: filled
    EXPECT_EQ(at(0, -1), 0x0000ffu); // top: background only
    // These two samples lie just below and just above the centre line, where a half fill has its
    // edge.
    EXPECT_EQ(at(0.98f, 0.15f), 0xff0000u);
    EXPECT_EQ(at(0.98f, -0.15f), 0x0000ffu);
    EXPECT_EQ(at(0, 0), 0u); // the middle is open
}

TEST_F(ProgressAndScore, AddedPointsCountUpInASecondWhileTheTextFlares) {
    ScoreWidget score(0.15f, 0.1f, 0.1f, 0.1f);
    score.SetTextColour(0.3f, 0.3f, 1.0f, 1.0f);
    score.SetScore(1000);
    score.Update(0);
    EXPECT_EQ(score.GetText()->GetText(), "Score: 1000");
    score.AddScore(250);
    score.Update(0.02f);
    // The flare fades over two seconds. After 0.02 s it stands at 0.99, giving a scale of 1 + 0.3
    // x 0.99 = 1.297 and a brightness of 1.99 times the resting 0.3 x 0.8 = 0.24.
    EXPECT_NEAR(score.GetScale(), 1.297f, 0.001f);
    EXPECT_FLOAT_EQ(score.GetTextColour()[2], 1.0f); // 2 x 0.8, capped
    EXPECT_NEAR(score.GetTextColour()[0], 0.24f * 1.99f, 0.01f);
    Run(score, 0.5f);
    // 0.52 s into a one-second count: 1000 + 250 x 0.52 = 1130.
    EXPECT_NEAR(score.GetShown(), 1130, 6);
    Run(score, 0.5f);
    EXPECT_EQ(score.GetText()->GetText(), "Score: 1250");
    Run(score, 1.0f);
    EXPECT_FLOAT_EQ(score.GetScale(), 1.0f);
    EXPECT_NEAR(score.GetTextColour()[0], 0.24f, 1e-5f);
    // A second sum during the count restarts the flare and the speed.
    score.AddScore(100);
    Run(score, 0.5f);
    score.AddScore(100);
    score.Update(0);
    EXPECT_FLOAT_EQ(score.GetScale(), 1.3f);
    // The count stood near 1300 with 150 to go. At the old 100 a second it would show only about
    // 1402 by now, so reaching 1450 proves the new speed.
    Run(score, 1.02f);
    EXPECT_EQ(score.GetText()->GetText(), "Score: 1450");
    score.SetLabel("Level:");
    score.SetScore(3);
    // An update of no time still refreshes the text, and SetScore jumps straight to its number
    // without counting.
    score.Update(0);
    EXPECT_EQ(score.GetText()->GetText(), "Level: 3");
}

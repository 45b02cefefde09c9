/*
 * Steps the tweens of ScreenManager by hand and checks the values they set, when they leave the
 * list and what their listeners hear. A tween is removed and reports its tag in the pass that
 * reaches its duration. Listeners run inside that pass and may add tweens or clear them all, so
 * the pass has to cope with a list that changes under it.
 */
#include "ProbeNidget.h"
#include "TestApp.h"
#include "core/ScreenManager.h"
#include "media/SoundEngine.h"

#include <gtest/gtest.h>

namespace {

class Tweens : public ::testing::Test {
protected:
    Tweens() { app.Init(); }
    TestApp app;
    ScreenManager& sm = *app.GetScreenManager();
    std::vector<std::string> log;
};

} // namespace

TEST_F(Tweens, EndOnExactlyTheirEndValuesInTheFrameThatReachesTheDuration) {
    ProbeNidget a(&log, "a"), b(&log, "b"), listener(&log, "listener");
    // A null among the targets is skipped. The alpha gains 0.4 over 0.3 s, which is 0.133 for each
    // step of 0.1 s.
    sm.AddAlphaTween({&a, nullptr}, 0.3f, 0.7f, 0.3f, &listener, 1);
    sm.AddMoveTween({&b}, 0.1f, 0.9f, 0.2f, 0.6f, 0.3f, &listener, 2);
    // The values come in from-to pairs: x 0 to 0.3, y 0 to 0.1, width 0.1 to 0.7, height 0.2 to
    // 0.9. With no listener it ends silently, so the log holds two entries for three tweens.
    sm.AddRectTween({&a}, 0.0f, 0.3f, 0.0f, 0.1f, 0.1f, 0.7f, 0.2f, 0.9f, 0.3f, nullptr, 3);
    sm.UpdateTweens(0.1f);
    EXPECT_NEAR(a.GetAlpha(), 0.3f + 0.4f / 3, 1e-5);
    EXPECT_NEAR(b.GetX(), 0.1f + 0.8f / 3, 1e-5);
    sm.UpdateTweens(0.1f);
    EXPECT_EQ(sm.GetTweenCount(), 3u);
    EXPECT_TRUE(log.empty());
    sm.UpdateTweens(0.1f); // 0.1 + 0.1 + 0.1 in float reaches 0.3
    EXPECT_EQ(sm.GetTweenCount(), 0u);
    // Compared exactly, because the last step must store the end value itself and not an
    // interpolated one.
    EXPECT_EQ(a.GetAlpha(), 0.7f);
    EXPECT_EQ(b.GetX(), 0.9f);
    EXPECT_EQ(b.GetY(), 0.6f);
    EXPECT_EQ(a.GetX(), 0.3f);
    EXPECT_EQ(a.GetY(), 0.1f);
    EXPECT_EQ(a.GetW(), 0.7f);
    EXPECT_EQ(a.GetH(), 0.9f);
    EXPECT_FLOAT_EQ(a.GetCentreX(), 0.3f + 0.35f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"listener.OnTweenDone(1)", "listener.OnTweenDone(2)"}));
}

TEST_F(Tweens, ATweenAddedByAListenerRunsLaterInTheSamePass) {
    ProbeNidget listener(&log, "listener"), target(&log, "target");
    listener.onTweenDone = [&](int tag) {
        if (tag == 1)
            sm.AddAlphaTween({&target}, 1.0f, 0.0f, 0.5f, &listener, 2);
    };
    sm.AddTimer(0.1f, &listener, 1);
    // The timer ends in this pass and its listener adds the alpha tween, which then gets the full
    // 0.2 s: 1 - 0.2 / 0.5 = 0.6.
    sm.UpdateTweens(0.2f);
    // The new tween was advanced by the same dt in the same pass.
    EXPECT_FLOAT_EQ(target.GetAlpha(), 1.0f - 0.2f / 0.5f);
    EXPECT_EQ(sm.GetTweenCount(), 1u);
}

TEST_F(Tweens, AListenerMayClearEveryTween) {
    ProbeNidget listener(&log, "listener"), target(&log, "target");
    listener.onTweenDone = [&](int) { sm.ClearTweens(); };
    sm.AddTimer(0.1f, &listener, 1);
    sm.AddAlphaTween({&target}, 1.0f, 0.0f, 0.1f, &listener, 2);
    // Both are due now, but the timer was added first and its listener empties the list, so tag 2
    // is never reported.
    sm.UpdateTweens(0.1f);
    EXPECT_EQ(sm.GetTweenCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"listener.OnTweenDone(1)"}));
}

TEST_F(Tweens, RunInPausedFramesAndFadeTheMusic) {
    ProbeNidget listener(&log, "listener");
    sm.AddMusicFadeOut(1.0f, &listener, 99);
    sm.Frame(0.25f, true);
    EXPECT_FLOAT_EQ(app.GetSoundEngine()->GetMusicFade(), 0.75f);
    sm.Frame(0.75f, true);
    EXPECT_EQ(app.GetSoundEngine()->GetMusicFade(), 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"listener.OnTweenDone(99)"}));
}

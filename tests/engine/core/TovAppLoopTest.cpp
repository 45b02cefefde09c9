#include "ProbeNidget.h"
#include "TestApp.h"
#include "core/ScreenManager.h"
#include "media/SoundEngine.h"
#include "platform/WindowMessages.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class FrameProbe : public ProbeNidget {
public:
    using ProbeNidget::ProbeNidget;
    void Update(float dt) override {
        dts.push_back(dt);
        ProbeNidget::Update(dt);
    }
    std::vector<float> dts;
};

class Loop : public ::testing::Test {
protected:
    void SetUp() override {
        app.Init();
        ASSERT_FALSE(app.IsQuitting());
        app.GetScreenManager()->Register(&probe);
        app.Resize(app.GetWidth(), app.GetHeight());
        log.clear();
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
    TestApp app;
    std::vector<std::string> log;
    FrameProbe probe{&log, "screen", 0, 0, 1, 1};
};

} // namespace

TEST_F(Loop, PacesFramesAtFiftyPerSecondAndClampsLongOnes) {
    const struct {
        double elapsed;
        std::vector<unsigned> sleeps;
        bool frame;
        float dt;
    } cases[] = {
        {1.0 / 64, {4}, false, 0}, // 0.004375 s short: sleeps 4 ms, truncated
        {0.0199, {0}, false, 0},   // a sliver short: 0 ms, checks again
        {0.02, {}, true, 0.02f},   // exactly the minimum frame time
        {0.1, {}, true, 0.1f},
        {3.0, {}, true, 0.5f}, // a stall never advances more than half a second
    };
    for (const auto& c : cases) {
        app.fake().sleeps.clear();
        probe.dts.clear();
        const int swapsBefore = app.fake().swaps;
        app.fake().Advance(c.elapsed);
        app.RunIteration();
        EXPECT_EQ(app.fake().sleeps, c.sleeps) << c.elapsed;
        EXPECT_EQ(app.fake().swaps - swapsBefore, c.frame ? 1 : 0) << c.elapsed;
        if (c.frame) {
            ASSERT_EQ(probe.dts.size(), 1u);
            EXPECT_FLOAT_EQ(probe.dts[0], c.dt) << c.elapsed;
        }
        if (!c.frame) // start the next case from a fresh frame
            app.fake().Advance(1.0), app.RunIteration();
    }
}

TEST_F(Loop, DeactivationDrawsOneMorePausedFrameThenOnlyRepaints) {
    app.fake().Post(WM_ACTIVATE, WA_INACTIVE);
    app.fake().Advance(0.001);
    app.RunIteration();
    EXPECT_TRUE(app.IsPaused());
    EXPECT_EQ(Count("screen.OnPause"), 1);
    // The paused frame is drawn at once, without the update pass.
    EXPECT_EQ(Count("screen.Draw"), 1);
    EXPECT_EQ(Count("screen.Update"), 0);
    EXPECT_EQ(app.fake().swaps, 1);

    app.fake().sleeps.clear();
    for (int i = 0; i < 5; ++i) {
        app.fake().Advance(0.1);
        app.RunIteration();
    }
    // Paused, it waits for the next message instead of looking every
    // millisecond.
    EXPECT_TRUE(app.fake().sleeps.empty());
    EXPECT_EQ(app.fake().waits, std::vector<unsigned>(5, 100));
    EXPECT_EQ(app.fake().swaps, 1);

    app.fake().Post(WM_PAINT);
    app.RunIteration();
    EXPECT_EQ(app.fake().swaps, 2);     // presented again
    EXPECT_EQ(Count("screen.Draw"), 1); // but not drawn again

    app.fake().Post(WM_ACTIVATE, WA_CLICKACTIVE);
    app.fake().Advance(0.5);
    app.RunIteration(); // activation resets the timer: no frame is due, it sleeps 20 ms
    EXPECT_FALSE(app.IsPaused());
    EXPECT_EQ(Count("screen.OnResume"), 1);
    app.fake().Advance(0.03);
    app.RunIteration();
    ASSERT_EQ(probe.dts.size(), 1u);
    EXPECT_NEAR(probe.dts[0], 0.05f, 1e-4); // not the half second spent inactive
}

TEST_F(Loop, MinimisedWindowSleepsAndRestoringStartsAFreshTimer) {
    app.fake().Post(WM_ACTIVATE, (1u << 16) | WA_INACTIVE);
    app.RunIteration();
    EXPECT_TRUE(app.IsMinimised());
    EXPECT_TRUE(app.IsPaused());
    app.fake().waits.clear();
    for (int i = 0; i < 3; ++i) {
        app.fake().Advance(2.0);
        app.RunIteration();
    }
    EXPECT_EQ(app.fake().waits, std::vector<unsigned>(3, 100));
    EXPECT_EQ(app.fake().swaps, 0);
    app.fake().Post(WM_ACTIVATE, WA_ACTIVE);
    app.RunIteration();
    EXPECT_FALSE(app.IsMinimised());
    app.fake().Advance(0.025);
    app.RunIteration();
    ASSERT_FALSE(probe.dts.empty());
    EXPECT_LT(probe.dts.back(), 0.1f); // not the six seconds spent minimised
}

TEST_F(Loop, CloseEndsTheLoopAndLaterMessagesAreDropped) {
    app.fake().Post(WM_CLOSE);
    app.fake().Post(WM_KEYUP, 'A');
    app.fake().Advance(0.05);
    app.Run();
    EXPECT_TRUE(app.IsQuitting());
    EXPECT_EQ(Count("screen.KeyUp(65)"), 0);
    EXPECT_EQ(app.fake().calls.back(), "DestroyIcons");
}

TEST_F(Loop, ResizeNeverStoresAZeroHeight) {
    app.WindowProc(InputRecord{nullptr, WM_SIZE, 0, MakeLParam(800, 0)});
    EXPECT_EQ(app.GetWidth(), 800);
    EXPECT_EQ(app.GetHeight(), 1);
}

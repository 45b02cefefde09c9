/*
 * Checks how ScreenManager exchanges one registered screen for another, by fade, swap, slide or
 * flip. Each test starts a transition and steps it with Frame, then reads the registrations, the
 * fade level and the log that the three probes share. StartTransition already calls the incoming
 * screen, so tests that look at a single frame clear the log after it.
 */
#include "ProbeNidget.h"
#include "TestApp.h"
#include "core/ScreenManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class Transitions : public ::testing::Test {
protected:
    Transitions() {
        app.Init();
        sm.Register(&from);
        sm.Register(&overlay);
        app.SetOsCursorVisible(false);
        app.SetMouse(500, 250);
    }
    bool Has(const std::string& e) const {
        return std::find(log.begin(), log.end(), e) != log.end();
    }
    TestApp app;
    // Bound while the members are initialised, before the constructor body calls Init, so app has
    // to be declared above it and must already own its manager.
    ScreenManager& sm = *app.GetScreenManager();
    std::vector<std::string> log;
    ProbeNidget from{&log, "from", 0, 0, 1, 1}, to{&log, "to", 0, 0, 1, 1},
        overlay{&log, "overlay", 0, 0, 1, 1};
};

} // namespace

// The fade takes 0.2 s down and 0.2 s up: levels 0.5, 0, 0.5 and 1 after four frames of 0.1 s. The
// speed of -720 plays no part.
TEST_F(Transitions, FadeExchangesAtTheMiddleAndLastsPointFourSecondsWhateverTheSpeed) {
    sm.StartTransition(&to, &from, -720.0f, 7, ScreenManager::TRANS_Fade, 0);
    EXPECT_TRUE(Has("to.Prepare(7)"));
    sm.SetFocus(&from);
    log.clear();
    sm.Frame(0.1f, false);
    EXPECT_FLOAT_EQ(sm.GetFadeLevel(), 0.5f);
    // Input is ignored while the fade runs.
    sm.MouseDown(0);
    sm.KeyDown('A');
    sm.KeyUp('A');
    EXPECT_FALSE(Has("overlay.MouseDown(0)"));
    EXPECT_FALSE(Has("from.KeyDown(97)"));
    EXPECT_FALSE(Has("from.KeyUp(65)"));
    sm.Frame(0.1f, false);
    EXPECT_EQ(sm.GetFadeLevel(), 0.0f);
    EXPECT_TRUE(sm.IsRegistered(&to));
    EXPECT_FALSE(sm.IsRegistered(&from));
    EXPECT_TRUE(sm.IsRegistered(&overlay)); // flags 0: only the outgoing screen leaves
    sm.Frame(0.1f, false);
    EXPECT_FLOAT_EQ(sm.GetFadeLevel(), 0.5f);
    EXPECT_TRUE(sm.IsTransitionActive());
    sm.Frame(0.1f, false);
    EXPECT_FALSE(sm.IsTransitionActive());
    EXPECT_EQ(sm.GetFadeLevel(), 1.0f);
}

TEST_F(Transitions, FlagOneRemovesEveryScreen) {
    sm.StartTransition(&to, &from, 720.0f, 0, ScreenManager::TRANS_Swap, 1);
    // A swap is complete after one frame, however short.
    sm.Frame(0.01f, false);
    EXPECT_FALSE(sm.IsTransitionActive());
    EXPECT_EQ(sm.GetRegistered(), (std::vector<Nidget*>{&to}));
}

TEST_F(Transitions, SlideMovesOnlyTheOutgoingScreenAndEndsAtOneWindowHeight) {
    // The speed is in window heights per second: 2.0 * 0.25 s moves the screen half a height, and
    // the second frame completes the full height that ends the slide.
    sm.StartTransition(&to, &from, 2.0f, 0, ScreenManager::TRANS_Slide, 1);
    log.clear();
    sm.Frame(0.25f, false);
    EXPECT_TRUE(Has("from.Update"));
    EXPECT_FALSE(Has("to.Update"));
    EXPECT_TRUE(Has("to.Draw")); // drawn one window height behind
    EXPECT_TRUE(sm.IsRegistered(&from));
    EXPECT_FALSE(sm.IsRegistered(&to));
    sm.Frame(0.25f, false);
    EXPECT_FALSE(sm.IsTransitionActive());
    EXPECT_TRUE(sm.IsRegistered(&to));
    EXPECT_FALSE(sm.IsRegistered(&from));
    EXPECT_TRUE(sm.IsRegistered(&overlay)); // the slide ignores the flags
}

TEST_F(Transitions, FlipExchangesAtNinetyDegreesAndEndsBackAtZero) {
    sm.StartTransition(&to, &from, 720.0f, 0, ScreenManager::TRANS_Flip, 0);
    sm.Frame(0.1f, false); // 0 -> 72 degrees
    EXPECT_TRUE(sm.IsRegistered(&from));
    // The angle is already past 90 here, but the exchange waits for the start of the next frame,
    // which turns 144 into -144 and then adds its own 72.
    sm.Frame(0.1f, false); // 72 -> 144
    EXPECT_TRUE(sm.IsRegistered(&from));
    sm.Frame(0.1f, false); // past 90: exchanged, -144 -> -72
    EXPECT_TRUE(sm.IsRegistered(&to));
    EXPECT_FALSE(sm.IsRegistered(&from));
    EXPECT_TRUE(sm.IsTransitionActive());
    sm.Frame(0.1f, false); // -72 -> 0
    EXPECT_FALSE(sm.IsTransitionActive());
}

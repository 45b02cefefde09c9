// The application on a desktop: full screen by key, the screen saver kept
// away only during play, and the software-renderer question asked once.
#include "BoxRecorder.h"
#include "TestApp.h"
#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

namespace {

// Remembers the renderers agreed to and the switches it was told of.
class DesktopApp : public TestApp {
public:
    bool IsPlaying() const override { return playing; }
    // Only the last accepted name is kept. Before any answer it is empty and matches no renderer
    // that has a name.
    bool IsRendererAccepted(const std::string& r) const override { return r == accepted; }
    void AcceptRenderer(const std::string& r) override { accepted = r; }
    void OnFullscreenChanged(bool fullscreen) override { told.push_back(fullscreen); }

    bool playing = false;
    std::string accepted;
    std::vector<bool> told;
};

// Moves the fake clock on by 0.05 seconds and runs one pass of the main loop, in which the posted
// messages are handled.
void Deliver(DesktopApp& app) {
    app.fake().Advance(0.05);
    app.RunIteration();
}

} // namespace

TEST(TovAppDesktop, FullScreenKeysSwitchOncePerPress) {
    DesktopApp app;
    app.Init();
    const struct {
        unsigned message;
        int key;
        intptr_t lParam;
        bool switches;
    } presses[] = {
        {WM_KEYDOWN, VK_F11, 0, true},
        {WM_KEYDOWN, VK_F11, kKeyRepeatBit, false}, // held down
        {WM_SYSKEYDOWN, VK_RETURN, 0, true},        // Alt+Enter
        {WM_SYSKEYDOWN, VK_RETURN, kKeyRepeatBit, false},
        {WM_KEYDOWN, VK_RETURN, 0, false}, // Enter alone
        {WM_SYSKEYDOWN, VK_F11, 0, false}, // Alt+F11 is nothing
    };
    // Collects the state after each switch that should happen. With two switching presses it ends
    // up holding the opposite of the starting state and then the starting state again.
    std::vector<bool> expected;
    bool fullscreen = app.IsFullscreen();
    for (const auto& p : presses) {
        app.fake().Post(p.message, static_cast<uintptr_t>(p.key), p.lParam);
        Deliver(app);
        // The assignment flips the tracked state and records the new value in one step. For the
        // other presses it stays as it was, and the check below then proves that nothing switched.
        if (p.switches)
            expected.push_back(fullscreen = !fullscreen);
        EXPECT_EQ(app.IsFullscreen(), fullscreen) << p.message << " " << p.key;
    }
    // The platform and the application's own hook must have seen the same switches in the same
    // order, with no extra call for a held key.
    EXPECT_EQ(app.fake().switches, expected);
    EXPECT_EQ(app.told, expected);
}

TEST(TovAppDesktop, ARefusedSwitchChangesNothing) {
    DesktopApp app;
    app.Init();
    // The platform now refuses, so the state may change and the hook may be called only after a
    // switch that worked.
    app.fake().switchWorks = false;
    EXPECT_FALSE(app.SetFullscreen(true));
    EXPECT_FALSE(app.IsFullscreen());
    EXPECT_TRUE(app.told.empty());
    // Asking for the state it is already in succeeds even here, where the platform refuses each
    // switch.
    EXPECT_TRUE(app.SetFullscreen(false)); // already so
}

TEST(TovAppDesktop, TheScreenSaverIsKeptAwayOnlyDuringActivePlay) {
    DesktopApp app;
    app.Init();
    constexpr int kNoMessage = -1;
    // The steps build on one another, as focus carries over from one to the next. The low word of
    // wParam holds the activation state and the high word the minimised flag, so (1 << 16) |
    // WA_INACTIVE must still be read as inactive although the whole value is not zero.
    const struct {
        bool playing;
        int activate; // WM_ACTIVATE's wParam, or none
        bool allowed;
    } steps[] = {
        {false, kNoMessage, true},             // a menu
        {true, kNoMessage, false},             // play
        {true, WA_INACTIVE, true},             // paused by losing focus
        {true, WA_ACTIVE, false},              // back
        {true, (1 << 16) | WA_INACTIVE, true}, // minimised
        {true, WA_ACTIVE, false},              // restored
        {false, kNoMessage, true},             // back to a menu
    };
    for (const auto& step : steps) {
        app.playing = step.playing;
        // Steps without a message change only whether a game is being played, which the next pass
        // must notice by itself.
        if (step.activate != kNoMessage)
            app.fake().Post(WM_ACTIVATE, static_cast<uintptr_t>(step.activate));
        Deliver(app);
        EXPECT_EQ(app.fake().screenSaverAllowed, step.allowed)
            << step.playing << " " << step.activate;
    }
}

TEST(TovAppDesktop, TheSoftwareRendererQuestionIsAskedOncePerRenderer) {
    DesktopApp first;
    first.fake().accelerated = false;
    {
        // The recorder answers the box with Yes. Its scope ends here so that the later starts are
        // counted by recorders of their own.
        BoxRecorder boxes({MessageBoxAnswer::Yes});
        first.Init();
        EXPECT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(first.accepted, "Test Renderer");
    }
    const struct {
        std::string renderer;
        size_t boxes;
    } starts[] = {{"Test Renderer", 0}, {"Another Renderer", 1}};
    for (const auto& start : starts) {
        BoxRecorder boxes({MessageBoxAnswer::Yes});
        DesktopApp app;
        // Carries the stored answer over to a fresh application, as a later start would find it.
        // The same renderer then raises no box, while a different name raises one.
        app.accepted = first.accepted;
        app.fake().accelerated = false;
        app.fake().renderer = start.renderer;
        app.Init();
        EXPECT_FALSE(app.IsQuitting());
        EXPECT_EQ(boxes.boxes.size(), start.boxes) << start.renderer;
    }
    // A No is never remembered.
    BoxRecorder boxes({MessageBoxAnswer::No});
    DesktopApp refused;
    refused.fake().accelerated = false;
    refused.Init();
    // Refusing ends the application during Init, and nothing is stored that would silence the
    // question next time.
    EXPECT_TRUE(refused.IsQuitting());
    EXPECT_TRUE(refused.accepted.empty());
}

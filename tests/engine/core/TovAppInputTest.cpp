/*
 * Posts window messages to a fake platform and checks what the application makes of them: cursor
 * visibility, mouse capture, and the presses and keys that reach a nidget. One full-window probe
 * is registered for all the tests, and its log shows what arrived and in which order. Posted
 * messages wait until Deliver runs an iteration. A press needs a hovered nidget, so a mouse move
 * has to be delivered before it.
 */
#include "ProbeNidget.h"
#include "TestApp.h"
#include "core/ScreenManager.h"
#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

namespace {

class Input : public ::testing::Test {
protected:
    // The resize comes after the registration, so the probe is laid out for the size that the
    // tests' pixel positions refer to.
    Input() {
        app.Init();
        app.GetScreenManager()->Register(&screen);
        app.Resize(1000, 500);
    }
    void Deliver() {
        app.fake().Advance(0.05);
        app.RunIteration();
    }
    TestApp app;
    std::vector<std::string> log;
    // Holds the address of the log, which is therefore declared before it.
    ProbeNidget screen{&log, "screen", 0, 0, 1, 1};
};

} // namespace

TEST_F(Input, MouseMovesHideTheSystemCursorAndLeavingShowsIt) {
    EXPECT_TRUE(app.IsOsCursorVisible());
    // While the mouse is captured, positions may lie outside the window. The packed coordinates
    // must be read as signed, or -20 would come out as 65516.
    app.fake().Post(WM_MOUSEMOVE, 0, MakeLParam(-20, 300)); // captured, left of the window
    Deliver();
    EXPECT_EQ(app.GetMouseX(), -20);
    EXPECT_EQ(app.GetMouseY(), 300);
    EXPECT_FALSE(app.IsOsCursorVisible());
    EXPECT_FALSE(app.fake().cursorShown);
    app.fake().Post(WM_MOUSELEAVE);
    Deliver();
    EXPECT_TRUE(app.IsOsCursorVisible());
    EXPECT_TRUE(app.fake().cursorShown);
    // While paused a move does not hide it.
    app.fake().Post(WM_ACTIVATE, WA_INACTIVE);
    app.fake().Post(WM_MOUSEMOVE, 0, MakeLParam(10, 10));
    Deliver();
    EXPECT_TRUE(app.IsOsCursorVisible());
}

TEST_F(Input, CaptureLastsUntilTheLastButtonIsReleased) {
    app.fake().Post(WM_MOUSEMOVE, 0, MakeLParam(100, 100));
    Deliver(); // hover the screen
    app.fake().Post(WM_LBUTTONDOWN);
    app.fake().Post(WM_RBUTTONDOWN);
    app.fake().Post(WM_LBUTTONUP);
    Deliver();
    // Each button going down asks for the capture, two in all, but letting go of the left one
    // releases nothing while the right one is still held.
    EXPECT_EQ(app.fake().captures, 2);
    EXPECT_EQ(app.fake().releases, 0);
    EXPECT_EQ(app.GetButtonsHeld(), TovApp::HELD_Right);
    app.fake().Post(WM_RBUTTONUP);
    Deliver();
    EXPECT_EQ(app.fake().releases, 1);
    const std::vector<std::string> presses = {"screen.MouseDown(0)", "screen.MouseDown(2)",
                                              "screen.MouseUp(0)", "screen.MouseUp(2)"};
    std::vector<std::string> got;
    // Keeps only the presses and releases, since hovering and the frames write to the log too.
    for (const auto& e : log)
        if (e.find("Mouse") != std::string::npos)
            got.push_back(e);
    EXPECT_EQ(got, presses);
}

TEST_F(Input, MessagesArriveInOrderAndRepeatsAreKeyDowns) {
    screen.takesKeyUp = true;
    app.GetScreenManager()->SetFocus(&screen);
    app.fake().Post(WM_KEYDOWN, 'A');
    app.fake().Post(WM_KEYDOWN, 'A');
    app.fake().Post(WM_KEYUP, 'A');
    // These three messages carry no key, and posting them after the keys must not add to the key
    // events.
    app.fake().Post(WM_TIMER);
    app.fake().Post(WM_MOUSEWHEEL);
    app.fake().Post(WM_LBUTTONDBLCLK);
    Deliver();
    std::vector<std::string> keys;
    for (const auto& e : log)
        if (e.find("Key") != std::string::npos)
            keys.push_back(e);
    // A key down arrives as a character, 97 for 'A' without shift, while the key up keeps the
    // plain key code 65.
    EXPECT_EQ(keys, (std::vector<std::string>{"screen.KeyDown(97)", "screen.KeyDown(97)",
                                              "screen.KeyUp(65)"}));
}

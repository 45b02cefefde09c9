/*
 * Runs the application's window setup and teardown against a fake platform that records its calls,
 * and checks which message boxes the player gets. A test may first make steps fail by name, or set
 * the fullscreen flag or the missing acceleration, and then calls Init. After that it reads the
 * quitting flag, the call list and the recorded boxes. BoxRecorder is given its answers before the
 * app starts, and each test builds it ahead of TestApp, so it is still there when the app is
 * destroyed.
 */
#include "BoxRecorder.h"
#include "TestApp.h"
#include "platform/MessageBoxes.h"

#include <gtest/gtest.h>

TEST(TovAppWindow, OpensTheTitledWindowAndShowsNoBox) {
    BoxRecorder boxes;
    TestApp app;
    app.Init();
    EXPECT_FALSE(app.IsQuitting());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(app.fake().lastTitle, "Zandrel");
    // The whole list is compared, so an extra call fails as well as a missing one. The order
    // follows the platform's needs: a window needs its class, a pixel format needs the device
    // context, and the rendering context can be made once the format is set.
    const std::vector<std::string> expected = {
        "LoadIcons",         "RegisterWindowClass", "CreateAppWindow",        "GetDeviceContext",
        "ChoosePixelFormat", "SetPixelFormat",      "CreateRenderingContext", "MakeContextCurrent",
        "ShowAppWindow"};
    EXPECT_EQ(app.fake().calls, expected);
    ASSERT_NE(app.GetSoundEngine(), nullptr);
}

TEST(TovAppWindow, EachFailingStepShowsItsMessageAndEndsTheRun) {
    const struct {
        const char* step;
        const char* text;
    } cases[] = {
        {"RegisterWindowClass", "Failed To Register The Window Class."},
        {"CreateAppWindow", "Window Creation Error."},
        {"GetDeviceContext", "Can't Create A GL Device Context."},
        {"ChoosePixelFormat", "Can't Find A Suitable PixelFormat."},
        {"SetPixelFormat", "Can't Set The PixelFormat."},
        {"CreateRenderingContext", "Can't Create A GL Rendering Context."},
        {"MakeContextCurrent", "Can't Activate The GL Rendering Context."},
    };
    for (const auto& c : cases) {
        BoxRecorder boxes;
        TestApp app;
        // App and recorder are new for each row, so exactly one step fails at a time and the box
        // count starts from zero.
        app.fake().failing.insert(c.step);
        app.Init();
        EXPECT_TRUE(app.IsQuitting()) << c.step;
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.step;
        EXPECT_EQ(boxes.boxes[0].text, c.text);
        EXPECT_EQ(boxes.boxes[0].caption, "ERROR");
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxIcon::Exclamation);
        // A failed step ends Init before there is a sound engine, while a successful Init leaves
        // one behind.
        EXPECT_EQ(app.GetSoundEngine(), nullptr);
        // The run that follows ends at once, with no further boxes.
        app.Run();
        EXPECT_EQ(boxes.boxes.size(), 1u) << c.step;
        EXPECT_EQ(app.fake().swaps, 0);
    }
}

TEST(TovAppWindow, RefusedFullscreenAsksForAWindow) {
    {
        BoxRecorder boxes({MessageBoxAnswer::Yes});
        TestApp app;
        app.SetFullscreenFlag(true);
        app.fake().failing.insert("ChangeDisplayMode");
        app.Init();
        EXPECT_FALSE(app.IsQuitting());
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "The Requested Fullscreen Mode Is Not Supported By\nYour "
                                       "Video Card. Use Windowed Mode Instead?");
        EXPECT_EQ(boxes.boxes[0].caption, "REZADI");
        EXPECT_EQ(boxes.boxes[0].buttons, MessageBoxButtons::YesNo);
        // Answering Yes has to clear the app's own flag as well as open a window, because the
        // teardown below goes by it and must not restore a mode that was never changed.
        EXPECT_FALSE(app.IsFullscreen());
        EXPECT_FALSE(app.fake().lastFullscreen);
        app.DestroyAppWindow(); // no display mode to restore
        EXPECT_EQ(
            std::count(app.fake().calls.begin(), app.fake().calls.end(), "RestoreDisplayMode"), 0);
    }
    {
        // The single answer goes to the question. The closing notice that follows is recorded as
        // the second box.
        BoxRecorder boxes({MessageBoxAnswer::No});
        TestApp app;
        app.SetFullscreenFlag(true);
        app.fake().failing.insert("ChangeDisplayMode");
        app.Init();
        EXPECT_TRUE(app.IsQuitting());
        ASSERT_EQ(boxes.boxes.size(), 2u);
        EXPECT_EQ(boxes.boxes[1].text, "Program Will Now Close.");
        EXPECT_EQ(boxes.boxes[1].caption, "ERROR");
        EXPECT_EQ(boxes.boxes[1].icon, MessageBoxIcon::Stop);
    }
}

TEST(TovAppWindow, SoftwareRenderingAsksBeforeGoingOn) {
    const char* question = "We cannot detect OpenGL acceleration.  Click YES to continue and "
                           "play, but performance may suffer.  Otherwise, select NO, update your "
                           "video card drivers and try again.";
    {
        BoxRecorder boxes({MessageBoxAnswer::Yes});
        TestApp app;
        app.fake().accelerated = false;
        app.Init();
        EXPECT_FALSE(app.IsQuitting());
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, question);
        EXPECT_EQ(boxes.boxes[0].caption, "OpenGL Acceleration Not Found");
    }
    {
        BoxRecorder boxes({MessageBoxAnswer::No});
        TestApp app;
        // Refusing here ends the run without the closing notice that a refused fullscreen mode
        // brings, so the count stays at one box.
        app.fake().accelerated = false;
        app.Init();
        EXPECT_TRUE(app.IsQuitting());
        // The window is released by the teardown at the end of Run.
        app.Run();
        EXPECT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(app.fake().calls.back(), "DestroyIcons");
        EXPECT_EQ(std::count(app.fake().calls.begin(), app.fake().calls.end(), "DestroyAppWindow"),
                  1);
    }
}

TEST(TovAppWindow, TeardownReportsEachFailureOnceAndOnlyOnce) {
    BoxRecorder boxes;
    TestApp app;
    app.SetFullscreenFlag(true);
    app.Init();
    app.fake().calls.clear();
    app.fake().failing = {"MakeNoContextCurrent", "DestroyAppWindow"};
    app.DestroyAppWindow();
    // A failing step does not cut the teardown short: all seven calls are still made. The context
    // is let go before it is deleted, and the class is unregistered after its window, since
    // Windows refuses while a window of the class exists.
    const std::vector<std::string> expected = {
        "RestoreDisplayMode",   "MakeNoContextCurrent", "DeleteRenderingContext",
        "ReleaseDeviceContext", "DestroyAppWindow",     "UnregisterWindowClass",
        "DestroyIcons"};
    EXPECT_EQ(app.fake().calls, expected);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, "Release Of DC And RC Failed.");
    EXPECT_EQ(boxes.boxes[1].text, "Could Not Release hWnd.");
    for (const auto& box : boxes.boxes) {
        EXPECT_EQ(box.caption, "SHUTDOWN ERROR");
        EXPECT_EQ(box.icon, MessageBoxIcon::Information);
    }
    // Both steps are still set to fail, yet a second teardown makes no call and shows no box. A
    // failed release therefore counts as done and is not tried again.
    app.fake().calls.clear();
    app.DestroyAppWindow();
    EXPECT_TRUE(app.fake().calls.empty());
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

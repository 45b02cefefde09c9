// The SDL2 window layer on a real (virtual) display.
#include "platform/SdlPlatform.h"
#include "platform/WindowMessages.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Each test gets a fresh fixture and so its own platform, and calls Open itself because the tests
// differ in screen mode and in the placement they start from.
class SdlWindow : public ::testing::Test {
protected:
    // The placement is handed over before the window is created, and the context is made before it
    // is made current. An ASSERT in here leaves only this helper: the test that called it runs on.
    void Open(bool fullscreen, WindowPlacement placement = {}) {
        platform.SetWindowPlacement(placement);
        ASSERT_TRUE(platform.RegisterWindowClass()) << SDL_GetError();
        if (fullscreen) {
            ASSERT_TRUE(platform.ChangeDisplayMode(1024, 768, 32));
        }
        ASSERT_TRUE(platform.CreateAppWindow("Zandrel", 1024, 768, 32, fullscreen));
        ASSERT_TRUE(platform.GetDeviceContext());
        ASSERT_TRUE(platform.ChoosePixelFormat(32, 16));
        ASSERT_TRUE(platform.SetPixelFormat());
        ASSERT_TRUE(platform.CreateRenderingContext());
        ASSERT_TRUE(platform.MakeContextCurrent(true));
        platform.ShowAppWindow();
        // Creating and showing the window queues messages of its own; they are dropped so that a
        // test mostly reads what it caused itself.
        Drain();
    }
    // Undoes Open backwards: the context is let go of before it is deleted, and deleted before its
    // window goes. One test also calls this by hand, so it runs again with nothing left open and
    // every call must bear that.
    void TearDown() override {
        platform.RestoreDisplayMode();
        platform.MakeContextCurrent(false);
        platform.DeleteRenderingContext();
        platform.DestroyAppWindow();
        platform.UnregisterWindowClass();
    }
    void Drain() {
        SDL_PumpEvents();
        InputRecord r;
        while (platform.PeekMessage(r)) {
        }
    }
    // An empty queue marks the test as failed but does not stop it.
    InputRecord Next() {
        InputRecord r;
        EXPECT_TRUE(platform.PeekMessage(r));
        return r;
    }
    // The sizes the logic was told of, in order, until the messages run out.
    std::vector<std::pair<int, int>> Sizes() {
        SDL_PumpEvents();
        std::vector<std::pair<int, int>> sizes;
        // Messages of other kinds are read and dropped here, so a test that needs them must take
        // them first. WM_SIZE carries the width in the low word of lParam and the height in the
        // high word.
        InputRecord r;
        while (platform.PeekMessage(r))
            if (r.message == WM_SIZE)
                sizes.emplace_back(LoWord(static_cast<uintptr_t>(r.lParam)),
                                   HiWord(static_cast<uintptr_t>(r.lParam)));
        return sizes;
    }
    // This size is taller than 4:3, so a full-screen frame has bars above and below. If the bounds
    // cannot be had the answer is no, and r is not looked at.
    bool OnTestDisplay() const {
        SDL_Rect r;
        return SDL_GetDisplayBounds(0, &r) == 0 && r.w == 1280 && r.h == 1024;
    }
    // Found through the current context, so it is of use only between Open and TearDown.
    SDL_Window* Window() const { return SDL_GL_GetCurrentWindow(); }
    SdlPlatform platform;
};

} // namespace

TEST_F(SdlWindow, TheGameDrawsIntoAFrameOfItsShapeAtTheScreensFullSize) {
    Open(true);
    ASSERT_TRUE(platform.IsScaling());
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Window(), &w, &h);
    // The largest 4:3 frame the drawable surface holds, pixel for pixel.
    int frameWidth = 0, frameHeight = 0;
    ASSERT_TRUE(platform.GetFrameSize(&frameWidth, &frameHeight));
    // Multiplied crosswise so that no division rounds: 1280 x 960 gives 3840 on both sides. The
    // next check makes it the largest such frame, as one side must reach the surface's edge.
    EXPECT_EQ(frameWidth * 3, frameHeight * 4);
    EXPECT_TRUE(frameWidth == w || frameHeight == h) << w << "x" << h;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], frameWidth);
    EXPECT_EQ(viewport[3], frameHeight);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char px[4] = {};
    // The corner farthest from GL's origin at the bottom left. px starts as zeros, so a read that
    // yields nothing fails the check too.
    glReadPixels(frameWidth - 1, frameHeight - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 255); // the game reads back its own frame, full size
    platform.SwapBuffers();
    // After presenting, drawing and reading go to the frame again.
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // Nothing was drawn since the swap, so the red can only be what the frame kept through it.
    EXPECT_EQ(px[0], 255);
}

TEST_F(SdlWindow, PresentingKeepsTheFramesShapeWithBars) {
    Open(true);
    // The test display is 1280 x 1024: the 4:3 frame fills 1280 x 960 with
    // bars of 32 rows above and below.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Window(), &w, &h);
    if (w != 1280 || h != 1024)
        GTEST_SKIP() << "needs the 1280 x 1024 test display that ./test.sh starts";
    // A frame of its own, fixed at 1024 x 768, so that presenting really has to scale: 1280 / 1024
    // = 1.25, and 768 * 1.25 = 960 rows.
    FramebufferCalls calls;
    ASSERT_TRUE(calls.Load());
    ScaledFramebuffer frame;
    ASSERT_TRUE(frame.Create(1024, 768, calls));
    frame.Bind();
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    frame.PresentTo(w, h);
    // The window's own framebuffer is bound first, because the read buffer chosen next belongs to
    // whichever framebuffer is bound. There is no swap before reading, as a swap may leave the
    // back buffer undefined.
    calls.bindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
    glReadBuffer(GL_BACK);
    // Rows count from the bottom: 0 to 31 and 992 to 1023 are bars, 32 to 991 the frame. The last
    // two probes, near the left and right edges, show that there are no bars at the sides.
    const struct {
        int x, y;
        unsigned char red;
    } probes[] = {{640, 10, 0},    {640, 1013, 0}, {640, 40, 255},
                  {640, 983, 255}, {5, 512, 255},  {1275, 512, 255}};
    for (const auto& p : probes) {
        unsigned char px[4] = {};
        glReadPixels(p.x, p.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        EXPECT_EQ(px[0], p.red) << p.x << "," << p.y;
    }
    // Done while the context is still current, since TearDown deletes that context.
    frame.Destroy();
}

TEST_F(SdlWindow, MousePositionsArriveInFramePixels) {
    Open(true);
    int w = 0, h = 0;
    // Window coordinates, which SDL's mouse events use, and not drawable pixels. The window's
    // centre is the frame's centre whatever bars there are: (640, 512) on a 1280 x 1024 screen
    // becomes (640, 480) in a 1280 x 960 frame.
    SDL_GetWindowSize(Window(), &w, &h);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = SDL_GetWindowID(Window());
    move.motion.x = w / 2;
    move.motion.y = h / 2;
    SDL_PushEvent(&move);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = move.motion.windowID;
    press.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&press);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = move.motion.windowID;
    key.key.keysym.sym = SDLK_q;
    SDL_PushEvent(&key);
    int frameWidth = 0, frameHeight = 0;
    ASSERT_TRUE(platform.GetFrameSize(&frameWidth, &frameHeight));
    InputRecord r = Next();
    ASSERT_EQ(r.message, WM_MOUSEMOVE);
    // The words are read as signed because a point on a bar can lie left of the frame or above it.
    // One pixel of slack allows for rounding.
    EXPECT_NEAR(static_cast<int16_t>(LoWord(static_cast<uintptr_t>(r.lParam))), frameWidth / 2, 1);
    EXPECT_NEAR(static_cast<int16_t>(HiWord(static_cast<uintptr_t>(r.lParam))), frameHeight / 2, 1);
    EXPECT_EQ(Next().message, WM_RBUTTONDOWN);
    r = Next();
    EXPECT_EQ(r.message, WM_KEYDOWN);
    // SDL's key code is the small letter, while the message carries the capital.
    EXPECT_EQ(r.wParam, static_cast<uintptr_t>('Q'));
}

TEST_F(SdlWindow, ClosingTheWindowAsksToQuit) {
    Open(false);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(Window());
    SDL_PushEvent(&close);
    // Window-manager chatter (focus, exposure) may come first.
    InputRecord r;
    bool closed = false;
    // Stops at the first WM_CLOSE, or with closed still false when the messages run out.
    while (!closed && platform.PeekMessage(r))
        closed = r.message == WM_CLOSE;
    EXPECT_TRUE(closed);
}

TEST_F(SdlWindow, TheFirstWindowIsTheLargestOfTheFramesShapeOnTheScreen) {
    if (!OnTestDisplay())
        GTEST_SKIP() << "needs the 1280 x 1024 test display that ./test.sh starts";
    // No place remembered, and a remembered place on a screen that is gone.
    for (const WindowPlacement& placement :
         {WindowPlacement{}, WindowPlacement{5000, 40, 800, 600}}) {
        Open(false, placement);
        int w = 0, h = 0;
        SDL_GetWindowSize(Window(), &w, &h);
        EXPECT_EQ(w, 1280);
        EXPECT_EQ(h, 960);
        EXPECT_EQ(platform.GetWindowPlacement().width, 1280);
        // Closes this round's window so that the next Open starts from nothing.
        TearDown();
    }
}

TEST_F(SdlWindow, AWindowOfTheFramesShapeIsDrawnIntoStraight) {
    Open(false, WindowPlacement{100, 50, 800, 600});
    EXPECT_FALSE(platform.IsScaling()); // no second pass to show the frame
    int frameWidth = 0, frameHeight = 0;
    ASSERT_TRUE(platform.GetFrameSize(&frameWidth, &frameHeight));
    EXPECT_EQ(std::make_pair(frameWidth, frameHeight), std::make_pair(800, 600));
    // Going to a shape that needs bars makes the off-screen frame.
    SDL_SetWindowSize(Window(), 800, 450);
    // A window manager may apply the new size later, so this waits up to 50 * 10 ms, half a
    // second, and stops as soon as scaling begins.
    for (int i = 0; i < 50 && !platform.IsScaling(); ++i) {
        SDL_Delay(10);
        // Called for its reading of the messages, through which the platform hears of the resize;
        // the sizes themselves are not needed.
        Sizes();
    }
    EXPECT_TRUE(platform.IsScaling());
}

TEST_F(SdlWindow, ResizingGivesTheFrameTheNewSizeAndIsRemembered) {
    Open(false, WindowPlacement{100, 50, 1024, 768});
    int w = 0, h = 0;
    SDL_GetWindowSize(Window(), &w, &h);
    ASSERT_EQ(w, 1024);
    SDL_SetWindowSize(Window(), 800, 450);
    // Only pumps events and reads no messages, so that the WM_SIZE is still queued for Sizes
    // below.
    for (int i = 0; i < 50 && (w != 800 || h != 450); ++i) {
        SDL_Delay(10);
        SDL_PumpEvents();
        SDL_GetWindowSize(Window(), &w, &h);
    }
    const auto sizes = Sizes();
    ASSERT_FALSE(sizes.empty());
    // Sizes on the way may be reported first, so the last one counts: 450 * 4 / 3 = 600, which
    // leaves bars of 100 columns.
    EXPECT_EQ(sizes.back(), std::make_pair(600, 450)); // 4:3 with bars at the sides
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 600);
    // What is remembered is the window's size, 800 x 450, and not the 600 x 450 of the frame in
    // it.
    EXPECT_EQ(platform.GetWindowPlacement().width, 800);
    EXPECT_EQ(platform.GetWindowPlacement().height, 450);
}

TEST_F(SdlWindow, FullScreenAndBackReturnsToTheWindowsPlace) {
    if (!OnTestDisplay())
        GTEST_SKIP() << "needs the 1280 x 1024 test display that ./test.sh starts";
    Open(false, WindowPlacement{100, 50, 640, 480});
    ASSERT_TRUE(platform.SetFullscreen(true));
    EXPECT_EQ(Sizes().back(), std::make_pair(1280, 960));
    ASSERT_TRUE(platform.SetFullscreen(false));
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(Window(), &x, &y);
    SDL_GetWindowSize(Window(), &w, &h);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(640, 480));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(100, 50));
    EXPECT_EQ(Sizes().back(), std::make_pair(640, 480));
}

TEST_F(SdlWindow, AltEnterIsASystemKeyAndHeldKeysRepeat) {
    Open(false);
    Drain();
    // No key-up comes between the two presses of Return, yet the second expects no repeat bit: the
    // bit follows SDL's own repeat field.
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        Uint8 repeat;
        unsigned message;
        intptr_t lParam;
    } keys[] = {{SDLK_RETURN, KMOD_NONE, 0, WM_KEYDOWN, 0},
                {SDLK_RETURN, KMOD_LALT, 0, WM_SYSKEYDOWN, 0},
                {SDLK_F11, KMOD_NONE, 1, WM_KEYDOWN, kKeyRepeatBit}};
    for (const auto& k : keys) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.windowID = SDL_GetWindowID(Window());
        key.key.keysym.sym = k.key;
        key.key.keysym.mod = k.mod;
        key.key.repeat = k.repeat;
        ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
    }
    std::vector<InputRecord> got;
    InputRecord r;
    while (platform.PeekMessage(r))
        if (r.message == WM_KEYDOWN || r.message == WM_SYSKEYDOWN)
            got.push_back(r);
    // Must hold before the loop, which pairs each message with the table row of the same index.
    ASSERT_EQ(got.size(), 3u);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].message, keys[i].message) << i;
        EXPECT_EQ(got[i].lParam, keys[i].lParam) << i;
    }
}

// Where the window's buffer keeps what was presented, a frame that changed in
// parts is presented by copying only the parts it tells of, to their places.
TEST_F(SdlWindow, AFrameChangedInPartsIsPresentedInParts) {
    Open(true);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Window(), &w, &h);
    if (w != 1280 || h != 1024 || !platform.WindowKeepsBuffer())
        GTEST_SKIP() << "needs the 1280 x 1024 test display and a buffer kept through a swap";
    const FramebufferCalls* calls = platform.GetFramebufferCalls();
    ASSERT_NE(calls, nullptr);
    // Reads the back buffer after a swap, which means something only where the buffer is kept;
    // hence the skip above.
    auto window = [&] {
        calls->bindFramebuffer(GL_READ_FRAMEBUFFER_EXT, 0);
        glReadBuffer(GL_BACK);
        std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        platform.MakeContextCurrent(true); // the frame bound again
        return rgb;
    };
    auto at = [&](const std::vector<unsigned char>& rgb, int x, int yFromTop) {
        // GL's rows run upwards, so the row is turned over: 152 from the top is row 1023 - 152 =
        // 871.
        const size_t i = (static_cast<size_t>(h - 1 - yFromTop) * w + x) * 3;
        return (rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2];
    };
    // The whole window is made red first, so that a part left alone can be told from one copied
    // later.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    platform.SetChangedParts(nullptr);
    platform.SwapBuffers();
    // A green box at frame pixels (100, 100) to (150, 140); the part told
    // of holds it. The frame's 960 rows stand 32 rows below the window's top.
    auto fill = [](int x, int yFromTop, int bw, int bh, float r, float g, float b) {
        glEnable(GL_SCISSOR_TEST);
        // Turned over within the frame's 960 rows: the green box starts at 960 - 100 - 40 = 820.
        // The scissor test is what confines glClear, and it is switched off again because it would
        // also clip later clears and blits.
        glScissor(x, 960 - yFromTop - bh, bw, bh);
        glClearColor(r, g, b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    };
    fill(100, 100, 50, 40, 0, 1, 0);
    fill(600, 600, 20, 20, 0, 0, 1); // not told of: not copied

    // Reaches from 64 to 64 + 128 = 192 both ways, so it holds the green box but neither the probe
    // at 300 nor the blue box at 600.
    const std::vector<FramePart> parts{{64, 64, 128, 128}};
    platform.SetChangedParts(&parts);
    platform.SwapBuffers();
    const auto inParts = window();
    EXPECT_EQ(at(inParts, 120, 32 + 120), 0x00FF00) << "the part was copied";
    EXPECT_EQ(at(inParts, 300, 32 + 300), 0xFF0000) << "the rest stayed";
    EXPECT_EQ(at(inParts, 610, 32 + 610), 0xFF0000) << "only the part was copied";
    EXPECT_EQ(at(inParts, 640, 10), 0x000000) << "the bars stayed";
    // With no parts told of, the whole frame is copied, and the blue box that was in it all along
    // now shows.
    platform.SetChangedParts(nullptr);
    platform.SwapBuffers();
    const auto whole = window();
    EXPECT_EQ(at(whole, 120, 32 + 120), 0x00FF00);
    EXPECT_EQ(at(whole, 610, 32 + 610), 0x0000FF);
    EXPECT_EQ(at(whole, 640, 10), 0x000000);
}

// A frame of the game's size is rasterised by the thread that draws it, a
// large one by two helpers; a number the player chose stays as chosen.
TEST(RasterThreads, NoneForAFrameOfTheGamesSizeTwoForALargeOneUnlessThePlayerChose) {
    struct Case {
        int width, height, threads;
    };
    for (const Case& c :
         {Case{1024, 768, 0}, Case{1280, 960, 0}, Case{1440, 1080, 2}, Case{2880, 2160, 2}})
        EXPECT_EQ(SdlPlatform::RasterThreadsFor(c.width, c.height), c.threads) << c.width;

    const char* before = std::getenv("LP_NUM_THREADS");
    // Copied, because changing the environment may invalidate the pointer getenv gave. After this,
    // before only tells whether the variable was set.
    const std::string kept = before != nullptr ? before : "";
    unsetenv("LP_NUM_THREADS");
    SdlPlatform::LimitRasterThreads(1024, 768);
    ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "0");
    // The "0" just written would otherwise count as the player's choice and be left alone, as the
    // "5" is below.
    unsetenv("LP_NUM_THREADS");
    SdlPlatform::LimitRasterThreads(1440, 1080);
    const char* chosen = std::getenv("LP_NUM_THREADS");
    // Helpers are asked for only with more processors than kRasterThreads; otherwise the variable
    // stays unset.
    if (SDL_GetCPUCount() > SdlPlatform::kRasterThreads) {
        ASSERT_NE(chosen, nullptr);
        EXPECT_STREQ(chosen, "2");
    } else {
        EXPECT_EQ(chosen, nullptr) << "a machine of two processors is left as it is";
    }
    setenv("LP_NUM_THREADS", "5", 1);
    SdlPlatform::LimitRasterThreads(1024, 768);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "5");
    // The environment belongs to the whole process, so later tests would see a change. A variable
    // that was set but empty is put back empty, not removed.
    if (before != nullptr)
        setenv("LP_NUM_THREADS", kept.c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
}

// The SDL2 window layer on a real (virtual) display.
#include "platform/SdlPlatform.h"
#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

namespace {

class SdlWindow : public ::testing::Test {
protected:
    void Open(bool fullscreen) {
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
        Drain();
    }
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
    InputRecord Next() {
        InputRecord r;
        EXPECT_TRUE(platform.PeekMessage(r));
        return r;
    }
    SDL_Window* Window() const { return SDL_GL_GetCurrentWindow(); }
    SdlPlatform platform;
};

} // namespace

TEST_F(SdlWindow, TheGameDrawsIntoAFrameOfItsOwnFixedSize) {
    Open(true);
    ASSERT_TRUE(platform.IsScaling());
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 1024);
    EXPECT_EQ(viewport[3], 768);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char px[4] = {};
    glReadPixels(1023, 767, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 255); // the game reads back its own frame, full size
    platform.SwapBuffers();
    // After presenting, drawing and reading go to the frame again.
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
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
    ScaledFramebuffer frame;
    ASSERT_TRUE(frame.Create(1024, 768));
    frame.Bind();
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    frame.PresentTo(w, h);
    auto bind = reinterpret_cast<PFNGLBINDFRAMEBUFFEREXTPROC>(
        SDL_GL_GetProcAddress("glBindFramebufferEXT"));
    bind(GL_FRAMEBUFFER_EXT, 0);
    glReadBuffer(GL_BACK);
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
    frame.Destroy();
}

TEST_F(SdlWindow, MousePositionsArriveInFramePixels) {
    Open(true);
    int w = 0, h = 0;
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
    InputRecord r = Next();
    ASSERT_EQ(r.message, WM_MOUSEMOVE);
    EXPECT_NEAR(static_cast<int16_t>(LoWord(static_cast<uintptr_t>(r.lParam))), 512, 1);
    EXPECT_NEAR(static_cast<int16_t>(HiWord(static_cast<uintptr_t>(r.lParam))), 384, 1);
    EXPECT_EQ(Next().message, WM_RBUTTONDOWN);
    r = Next();
    EXPECT_EQ(r.message, WM_KEYDOWN);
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
    while (!closed && platform.PeekMessage(r))
        closed = r.message == WM_CLOSE;
    EXPECT_TRUE(closed);
}

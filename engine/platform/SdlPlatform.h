#pragma once
// The window layer on SDL2: one OpenGL window, its messages, the mouse and the
// clock. The game draws into a frame of its own shape (the window's size
// asked for at creation, 4:3 for the game) at the largest size that fits the
// window's drawable surface pixel for pixel; the frame is shown centred with
// bars on the two other sides, and mouse positions are mapped into frame
// pixels, so the logic above sees a client area of its own shape at the
// screen's full sharpness. Game controllers are played as the keyboard
// (GamepadInput).
#include "platform/GamepadInput.h"
#include "platform/Platform.h"
#include "platform/ScaledFramebuffer.h"

#include <SDL.h>
#include <deque>
#include <memory>

class SdlPlatform final : public Platform {
public:
    // The clock times a held gamepad direction's repeats.
    explicit SdlPlatform(GamepadInput::Clock clock = SDL_GetTicks);
    ~SdlPlatform() override;

    void LoadIcons(const std::vector<uint8_t>& iconFile) override;
    void DestroyIcons() override;
    bool RegisterWindowClass() override;
    bool UnregisterWindowClass() override;
    bool ChangeDisplayMode(int width, int height, int colourBits) override;
    void RestoreDisplayMode() override;
    bool CreateAppWindow(const char* title, int width, int height, int colourBits,
                         bool fullscreen) override;
    bool DestroyAppWindow() override;
    bool GetDeviceContext() override;
    bool ReleaseDeviceContext() override;
    bool ChoosePixelFormat(int colourBits, int depthBits) override;
    bool IsPixelFormatAccelerated() override;
    bool SetPixelFormat() override;
    bool CreateRenderingContext() override;
    bool MakeContextCurrent(bool current) override;
    bool DeleteRenderingContext() override;
    void ShowAppWindow() override;
    void SwapBuffers() override;
    bool PeekMessage(InputRecord& record) override;
    void SetCapture() override;
    void ReleaseCapture() override;
    void ShowCursor(bool show) override;
    void TrackMouseLeave() override {}
    bool QueryPerformanceFrequency(int64_t& countsPerSecond) override;
    bool QueryPerformanceCounter(int64_t& count) override;
    double WallClockSeconds() override;
    void Sleep(unsigned milliseconds) override;
    void WaitForMessage(unsigned milliseconds) override;
    std::string UserDataFolder(const char* application) override;
    std::string UserConfigFolder(const char* application) override;
    void SetWindowPlacement(const WindowPlacement& placement) override;
    WindowPlacement GetWindowPlacement() const override { return m_windowed; }
    bool SetFullscreen(bool fullscreen) override;
    bool GetFrameSize(int* width, int* height) const override;
    void AllowScreenSaver(bool allowed) override;
    std::string RendererName() override;
    bool KeepsFrameAfterSwap() const override;
    void SetChangedParts(const std::vector<FramePart>* parts) override;
    const FramebufferCalls* GetFramebufferCalls() const override;
    // Whether the window's own back buffer keeps its pixels through a swap.
    bool WindowKeepsBuffer() const;
    // Whether the current OpenGL context's back buffer keeps its pixels
    // through a swap, by what its driver is known to do.
    static bool BackBufferSurvivesSwap();
    // Mesa's software rasteriser draws with a thread for every processor
    // unless told otherwise (LP_NUM_THREADS). Every thread is woken for every
    // frame, and for a frame of a few milliseconds the waking costs more
    // than the threads save: the title screen costs about twice the CPU
    // with fifteen threads as with two, and a fifth more with two than with
    // none, when the thread that draws rasterises too. A frame of up to
    // kOwnThreadPixels is drawn so; a bigger one (a large full screen) gets
    // kRasterThreads, so that its biggest clears stay within their time.
    static constexpr int kRasterThreads = 2;
    static constexpr long kOwnThreadPixels = 1300000;
    static int RasterThreadsFor(int frameWidth, int frameHeight);
    // Unless the player has chosen a number, asks for those a frame of this
    // size needs; called before the first OpenGL window is made.
    static void LimitRasterThreads(int frameWidth, int frameHeight);

    // True when the frame is drawn off screen and shown with bars.
    bool IsScaling() const { return m_frame.IsReady(); }

private:
    void Translate(const SDL_Event& event);
    void TranslateWindowEvent(const SDL_WindowEvent& event);
    void Queue(unsigned message, uintptr_t wParam, intptr_t lParam);
    intptr_t MousePosition(int windowX, int windowY) const;
    void TranslateKey(const SDL_KeyboardEvent& key);
    // The window's place and size when it is first opened as a window.
    SDL_Rect FirstWindowRect() const;
    // Shrinks a first window whose frame (title bar, borders) sticks out of
    // the desktop's usable area.
    void FitDecoratedWindow();
    // Notes where the window stands while it is a window.
    void RememberPlacement();
    // Makes the frame the size that fits the drawable surface now and tells
    // the logic when that changed.
    void FitFrame();
    // The frame's size for a drawable surface of that size.
    void FrameSizeFor(int drawableWidth, int drawableHeight, int* width, int* height) const;

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    SDL_Surface* m_icon = nullptr;
    bool m_videoStarted = false;
    bool m_endQueued = false;
    bool m_fullscreen = false;
    // The frame's shape (the size asked for at creation) and its size now.
    int m_shapeWidth = 0, m_shapeHeight = 0;
    int m_width = 0, m_height = 0;
    WindowPlacement m_asked, m_windowed;
    // Off-screen frames can be made here (until one fails).
    bool m_offScreenWorks = true;
    mutable int m_backBufferKept = -1; // unknown until asked with a context current
    std::vector<FramePart> m_changedParts;
    bool m_changedPartsKnown = false;
    // Before the frame, which calls them until it is gone.
    FramebufferCalls m_framebufferCalls;
    ScaledFramebuffer m_frame;
    std::deque<InputRecord> m_translated;
    // After the queue it feeds, so that it is gone first.
    GamepadInput m_gamepads;
};

#pragma once
// The window layer on SDL2: one OpenGL window, its messages, the mouse and the
// clock. The game draws into a frame of its own fixed size; when the window's
// surface is not that size (full screen on the desktop) the frame is scaled
// to fit with its shape kept, and mouse positions are mapped back into frame
// pixels, so the logic above always sees its fixed client area.
#include "platform/Platform.h"
#include "platform/ScaledFramebuffer.h"

#include <SDL.h>
#include <deque>
#include <memory>

class SdlPlatform final : public Platform {
public:
    SdlPlatform() = default;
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
    std::string UserDataFolder(const char* application) override;

    // True when the frame is drawn off screen and scaled onto the window.
    bool IsScaling() const { return m_frame.IsReady(); }

private:
    void Translate(const SDL_Event& event);
    void TranslateWindowEvent(const SDL_WindowEvent& event);
    void Queue(unsigned message, uintptr_t wParam, intptr_t lParam);
    intptr_t MousePosition(int windowX, int windowY) const;

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    SDL_Surface* m_icon = nullptr;
    bool m_videoStarted = false;
    bool m_fullscreen = false;
    int m_width = 0, m_height = 0;
    ScaledFramebuffer m_frame;
    std::deque<InputRecord> m_translated;
};

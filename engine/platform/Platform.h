#pragma once
// The operations the engine needs from the operating system: one window with
// an OpenGL context, its messages, the mouse capture and system cursor, the
// high-resolution counter, sleeping and message boxes. The window steps keep
// the order of a classic desktop start-up, so that each step that can fail has
// its own message; a window layer that does two steps at once reports both at
// the first.
#include "platform/FramePart.h"
#include "platform/FramebufferCalls.h"
#include "platform/InputRecord.h"
#include "platform/MessageBoxes.h"
#include "platform/WindowPlacement.h"

#include <cstdint>
#include <string>
#include <vector>

class Platform {
public:
    virtual ~Platform() = default;

    // Window class (the window layer's own start-up) and the icons, from the
    // bytes of an icon file (none when it could not be read).
    virtual void LoadIcons(const std::vector<uint8_t>& iconFile) = 0;
    virtual void DestroyIcons() = 0;
    virtual bool RegisterWindowClass() = 0;
    virtual bool UnregisterWindowClass() = 0;

    // Full screen. The desktop mode is never changed for good: restoring must
    // leave the player's desktop as it was.
    virtual bool ChangeDisplayMode(int width, int height, int colourBits) = 0;
    virtual void RestoreDisplayMode() = 0;

    // The window, its drawing surface, pixel format and OpenGL context.
    virtual bool CreateAppWindow(const char* title, int width, int height, int colourBits,
                                 bool fullscreen) = 0;
    virtual bool DestroyAppWindow() = 0;
    virtual bool GetDeviceContext() = 0;
    virtual bool ReleaseDeviceContext() = 0;
    virtual bool ChoosePixelFormat(int colourBits, int depthBits) = 0;
    virtual bool IsPixelFormatAccelerated() = 0;
    virtual bool SetPixelFormat() = 0;
    virtual bool CreateRenderingContext() = 0;
    virtual bool MakeContextCurrent(bool current) = 0;
    virtual bool DeleteRenderingContext() = 0;
    virtual void ShowAppWindow() = 0;
    virtual void SwapBuffers() = 0;

    // Where the next window opens while it is a window (before
    // CreateAppWindow; an unknown or off-screen place lets the window layer
    // choose), and where the window stood the last time it was one.
    virtual void SetWindowPlacement(const WindowPlacement& placement) { (void)placement; }
    virtual WindowPlacement GetWindowPlacement() const { return {}; }
    // Switches the open window between full screen and a window at once;
    // false when it could not (it stays as it was).
    virtual bool SetFullscreen(bool fullscreen) {
        (void)fullscreen;
        return false;
    }
    // The size the logic draws at now (the window's frame); false when the
    // window layer does not know it.
    virtual bool GetFrameSize(int* width, int* height) const {
        (void)width;
        (void)height;
        return false;
    }
    // The screen saver may start (a menu, a pause) or may not (play).
    virtual void AllowScreenSaver(bool allowed) { (void)allowed; }
    // The OpenGL renderer's name, as the driver gives it.
    virtual std::string RendererName() { return ""; }
    // Whether what was drawn is still in the drawing buffer after a swap.
    virtual bool KeepsFrameAfterSwap() const { return false; }
    // The parts of the frame that changed since the frame shown last, for
    // the next swap (none: nothing changed); null when anything may have.
    virtual void SetChangedParts(const std::vector<FramePart>* parts) { (void)parts; }
    // The current context's calls of framebuffer objects and blits, while it
    // has them; they stay for as long as the window layer does.
    virtual const FramebufferCalls* GetFramebufferCalls() const { return nullptr; }

    // The next message for the window, if any, in arrival order.
    virtual bool PeekMessage(InputRecord& record) = 0;

    // Mouse and system cursor.
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    virtual void ShowCursor(bool show) = 0;
    virtual void TrackMouseLeave() = 0;

    // Time.
    virtual bool QueryPerformanceFrequency(int64_t& countsPerSecond) = 0;
    virtual bool QueryPerformanceCounter(int64_t& count) = 0;
    virtual double WallClockSeconds() = 0;
    virtual void Sleep(unsigned milliseconds) = 0;
    // Waits until a message arrives or the time is up, whichever is first.
    virtual void WaitForMessage(unsigned milliseconds) { Sleep(milliseconds); }
    // The user's own folder for the application's files (made when missing,
    // ending in a separator), or empty when there is none.
    virtual std::string UserDataFolder(const char* application) {
        (void)application;
        return "";
    }
    // The user's own folder for the application's settings (not made, ending
    // in a separator), or empty when there is none.
    virtual std::string UserConfigFolder(const char* application) {
        (void)application;
        return "";
    }

    // Every box goes through the one handler of MessageBoxes.h.
    virtual MessageBoxAnswer MessageBox(const MessageBoxRequest& request) {
        return ShowMessageBox(request);
    }
};

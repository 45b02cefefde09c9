#pragma once
// A platform for tests: no window, a clock the test moves, scripted messages,
// chosen failures, and a log of every call in order.
#include "platform/Platform.h"

#include <deque>
#include <set>
#include <string>
#include <vector>

class FakePlatform : public Platform {
public:
    // Time in microseconds; Sleep moves it on by the milliseconds asked.
    int64_t nowMicros = 1000000;
    bool counterWorks = true;
    std::vector<unsigned> sleeps;
    int swaps = 0;
    std::vector<std::string> calls;
    std::set<std::string> failing; // names of steps that report failure
    bool accelerated = true;
    std::deque<InputRecord> messages;
    bool cursorShown = true;
    bool keepsFrame = false;
    int captures = 0, releases = 0;

    void Post(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0);
    void Advance(double seconds) { nowMicros += static_cast<int64_t>(seconds * 1e6 + 0.5); }

    void LoadIcons(const std::vector<uint8_t>&) override { Log("LoadIcons"); }
    void DestroyIcons() override { Log("DestroyIcons"); }
    bool RegisterWindowClass() override { return Step("RegisterWindowClass"); }
    bool UnregisterWindowClass() override { return Step("UnregisterWindowClass"); }
    bool ChangeDisplayMode(int, int, int) override { return Step("ChangeDisplayMode"); }
    void RestoreDisplayMode() override { Log("RestoreDisplayMode"); }
    bool CreateAppWindow(const char* title, int w, int h, int, bool fullscreen) override;
    bool DestroyAppWindow() override { return Step("DestroyAppWindow"); }
    bool GetDeviceContext() override { return Step("GetDeviceContext"); }
    bool ReleaseDeviceContext() override { return Step("ReleaseDeviceContext"); }
    bool ChoosePixelFormat(int, int) override { return Step("ChoosePixelFormat"); }
    bool IsPixelFormatAccelerated() override { return accelerated; }
    bool SetPixelFormat() override { return Step("SetPixelFormat"); }
    bool CreateRenderingContext() override { return Step("CreateRenderingContext"); }
    bool MakeContextCurrent(bool current) override;
    bool DeleteRenderingContext() override { return Step("DeleteRenderingContext"); }
    void ShowAppWindow() override { Log("ShowAppWindow"); }
    void SwapBuffers() override { ++swaps; }
    bool PeekMessage(InputRecord& record) override;
    void SetCapture() override { ++captures; }
    void ReleaseCapture() override { ++releases; }
    void ShowCursor(bool show) override { cursorShown = show; }
    void TrackMouseLeave() override {}
    bool QueryPerformanceFrequency(int64_t& f) override;
    bool QueryPerformanceCounter(int64_t& c) override;
    double WallClockSeconds() override { return static_cast<double>(nowMicros) / 1e6; }
    void Sleep(unsigned ms) override;
    // Waits are recorded apart from sleeps; no message comes while waiting.
    std::vector<unsigned> waits;
    void WaitForMessage(unsigned ms) override {
        waits.push_back(ms);
        Advance(ms / 1000.0);
    }

    std::string lastTitle;
    bool lastFullscreen = false;
    // Full screen switches (refused while switchWorks is false), the screen
    // saver's state, and the renderer's name.
    bool switchWorks = true;
    std::vector<bool> switches;
    bool screenSaverAllowed = true;
    std::string renderer = "Test Renderer";

    bool SetFullscreen(bool fullscreen) override {
        if (!switchWorks)
            return false;
        switches.push_back(fullscreen);
        return true;
    }
    void AllowScreenSaver(bool allowed) override { screenSaverAllowed = allowed; }
    std::string RendererName() override { return renderer; }
    bool KeepsFrameAfterSwap() const override { return keepsFrame; }
    // Those of the test's window once one is current (as the game's window
    // layer has them), so that what tests draw is drawn as in the game.
    const FramebufferCalls* GetFramebufferCalls() const override;

private:
    void Log(const std::string& name) { calls.push_back(name); }
    bool Step(const std::string& name);

    mutable FramebufferCalls m_framebufferCalls;
};

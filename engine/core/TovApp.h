#pragma once
// The engine's application object: it owns the window and its OpenGL
// context, the sound engine, the screen manager and the main loop, and turns
// window messages into calls on the screen manager. A game derives from it.
#include "core/AppHost.h"
#include "core/FrameCopy.h"
#include "core/FrameLog.h"
#include "core/FrameTimer.h"
#include "platform/InputRecord.h"
#include "platform/Platform.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class ScreenManager;
class SoundEngine;

class TovApp : public AppHost {
public:
    enum MouseButtonHeld { HELD_Left = 1, HELD_Middle = 2, HELD_Right = 4 };

    // Without a platform the SDL2 window layer is used.
    explicit TovApp(std::unique_ptr<Platform> platform = nullptr);
    TovApp(const TovApp&) = delete;
    TovApp& operator=(const TovApp&) = delete;

    virtual ~TovApp();
    virtual void Init();
    // The loop is over (the close box, a signal turned into a close, or the
    // game's own quit), the window still open: the last moment to keep what
    // the player has not saved yet.
    virtual void OnQuit() {}
    // The window went full screen or back (F11, Alt+Enter, or the game).
    virtual void OnFullscreenChanged(bool fullscreen) { (void)fullscreen; }
    // Whether play is going on, which keeps the screen saver away; menus,
    // pauses and a minimised window let it start.
    virtual bool IsPlaying() const { return true; }
    // Whether the player already agreed to play on this software renderer
    // (so the question is not asked again), and noting that they did.
    virtual bool IsRendererAccepted(const std::string& renderer) const {
        (void)renderer;
        return false;
    }
    virtual void AcceptRenderer(const std::string& renderer) { (void)renderer; }
    virtual void Resize(int w, int h);
    virtual bool InitGL();
    // Work the game does a piece at a time between frames (loading behind a
    // splash picture, say): called before each frame is drawn. It may end the
    // loop by asking to quit.
    virtual void BeforeFrame() {}
    // Records every frame shown into the file at path (see FrameLog); false
    // when it cannot be written.
    bool OpenFrameLog(const std::string& path) { return m_frameLog.Open(path); }
    void SetPerspective() override;
    void SetOrtho() override;

    void Run();
    // One pass of the main loop: pump, input, and a frame when one is due.
    void RunIteration();
    bool CreateAppWindow();
    void DestroyAppWindow();
    void RequestQuit() { m_quit = true; }
    // Full screen or a window, at once; false when the window layer could
    // not switch (nothing changes then).
    bool SetFullscreen(bool fullscreen);
    void Deactivate();
    void Activate();
    void ApplyAspectScale();
    bool HasHardwareAcceleration();

    // Window messages: the window procedure handles a few at once and queues
    // the input ones; ProcessInput drains the queue once per loop pass.
    intptr_t WindowProc(const InputRecord& record);
    void ProcessInput();

    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    float GetLogicalWidth() const { return m_logicalWidth; }
    float GetLogicalHeight() const { return m_logicalHeight; }
    int GetMouseX() const override { return m_mouseX; }
    int GetMouseY() const override { return m_mouseY; }
    bool IsQuitting() const { return m_quit; }
    // Whether the start-up went through (the window, and whatever the game
    // loads); a run that stopped during it is a failed start.
    bool HasStarted() const { return m_started; }
    bool IsPaused() const override { return m_paused; }
    bool KeepsFrame() const override;
    FrameCopy* GetBackdropCopy() const override { return &m_backdropCopy; }
    const FramebufferCalls* GetFramebufferCalls() const override {
        return m_platform->GetFramebufferCalls();
    }
    bool IsMinimised() const { return m_minimised; }
    bool IsFullscreen() const { return m_fullscreen; }
    bool IsOsCursorVisible() const override { return m_osCursorVisible; }
    int GetButtonsHeld() const { return m_buttonsHeld; }
    ScreenManager* GetScreenManager() const { return m_screenManager.get(); }
    SoundEngine* GetSoundEngine() const override { return m_soundEngine.get(); }
    Platform* GetPlatform() const { return m_platform.get(); }

protected:
    // The sound engine made by Init once the window exists.
    virtual std::unique_ptr<SoundEngine> CreateSoundEngine();

    int m_width = 640, m_height = 480;
    float m_logicalWidth = 1.0f, m_logicalHeight = 1.0f;
    int m_colourBits = 32;
    bool m_fullscreen = false;
    bool m_minimised = false;
    bool m_quit = false;
    bool m_started = false;
    int16_t m_mouseX = 0, m_mouseY = 0;
    int m_buttonsHeld = 0;
    bool m_iconsLoaded = false;
    bool m_hasRenderingContext = false, m_hasDeviceContext = false, m_hasWindow = false;
    bool m_classRegistered = false;
    std::deque<InputRecord> m_inputQueue;
    std::unique_ptr<Platform> m_platform;
    FrameTimer m_frameTimer;
    FrameLog m_frameLog;
    mutable FrameCopy m_backdropCopy;
    std::unique_ptr<SoundEngine> m_soundEngine;
    bool m_osCursorVisible = true;
    bool m_repaintRequested = false;
    bool m_oneFrameWhilePaused = false;
    bool m_paused = false;
    std::unique_ptr<ScreenManager> m_screenManager;
    bool m_displayModeChanged = false;
    // Whether the screen saver is kept away now (it may start until play).
    bool m_screenSaverBlocked = false;

private:
    bool FailWindow(const char* message);
    bool AskFullscreenFallback();
    void ShutdownStep(bool ok, const char* message);
    void PumpMessages();
    void ProcessMessage(const InputRecord& record);
    void ProcessActivate(uintptr_t wParam);
    void PressButton(int button, int held);
    void ReleaseButton(int button, int held);
    bool AskSoftwareRenderer();
    void UpdateScreenSaver();
    bool IsFullscreenKey(const InputRecord& record) const;
};

#pragma once
// An application host for tests of the rules: a frame of the given size, a
// mouse the test moves, no sound and no drawing. Play holds while the play
// screen is covered, as in the game.
#include "core/AppHost.h"
#include "core/ScreenManager.h"

class HeadlessHost : public AppHost {
public:
    HeadlessHost(int width, int height) : m_width(width), m_height(height) {}

    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    int GetMouseX() const override { return m_mouseX; }
    int GetMouseY() const override { return m_mouseY; }
    bool IsPaused() const override { return m_paused; }
    bool IsOsCursorVisible() const override { return false; }
    SoundEngine* GetSoundEngine() const override { return nullptr; }
    void SetOrtho() override {}
    void SetPerspective() override {}
    bool IsPlayHeld() const override { return m_manager.IsCovered(m_playScreen); }

    void SetMouse(int x, int y) {
        m_mouseX = x;
        m_mouseY = y;
    }
    void SetPaused(bool paused) { m_paused = paused; }
    void SetPlayScreen(const Nidget* screen) { m_playScreen = screen; }
    // The screen manager of this host; it updates and never draws.
    ScreenManager& Manager() { return m_manager; }

private:
    int m_width, m_height;
    int m_mouseX = 0, m_mouseY = 0;
    bool m_paused = false;
    const Nidget* m_playScreen = nullptr;
    ScreenManager m_manager{this};
};

#pragma once
// An engine application on the fake platform, with its fields open to tests.
#include "FakePlatform.h"
#include "core/ScreenManager.h"
#include "core/TovApp.h"
#include "widgets/Nidget.h"

#include <memory>

class TestApp : public TovApp {
public:
    explicit TestApp(int width = 1000, int height = 500)
        : TestApp(std::make_unique<FakePlatform>(), width, height) {}

    FakePlatform& fake() { return *m_fake; }
    void SetFullscreenFlag(bool on) { m_fullscreen = on; }
    void SetMouse(int x, int y) {
        m_mouseX = static_cast<int16_t>(x);
        m_mouseY = static_cast<int16_t>(y);
    }
    void SetOsCursorVisible(bool visible) { m_osCursorVisible = visible; }
    void SetPaused(bool paused) { m_paused = paused; }
    void SetSize(int w, int h) {
        m_width = w;
        m_height = h;
    }
    bool OneFrameWhilePaused() const { return m_oneFrameWhilePaused; }
    // Puts a nidget on the screen manager, so it is shown by this
    // application (its size, mouse and pause), for as long as the returned
    // handle lives.
    struct Shown {
        ScreenManager* manager;
        Nidget* nidget;
        ~Shown() { manager->Unregister(nidget); }
    };
    [[nodiscard]] Shown Show(Nidget& n) {
        GetScreenManager()->Register(&n);
        return {GetScreenManager(), &n};
    }
    bool RepaintRequested() const { return m_repaintRequested; }

private:
    TestApp(std::unique_ptr<FakePlatform> fake, int width, int height) : TovApp(std::move(fake)) {
        m_fake = static_cast<FakePlatform*>(GetPlatform());
        m_width = width;
        m_height = height;
    }
    FakePlatform* m_fake;
};

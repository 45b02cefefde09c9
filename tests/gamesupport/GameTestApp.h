#pragma once
// The game's application object for tests, benchmarks and showcases: on the
// fake platform, with its window size, mouse and pause state open to the
// caller, the mouse inside the window (the game draws the cursor), and a
// sound engine that can be swapped for one that records what is played.
#include "FakePlatform.h"
#include "QuilletApp.h"
#include "RecordingSoundEngine.h"
#include "Wheel.h"
#include "core/ScreenManager.h"

#include <memory>

class GameTestApp : public QuilletApp {
public:
    // A sound engine that records what it plays, and the shared sounds as
    // buffers 1000, 1001, ... so that tests can tell them apart.
    RecordingSoundEngine* InstallRecordingSound() {
        auto engine = std::make_unique<RecordingSoundEngine>();
        RecordingSoundEngine* raw = engine.get();
        m_soundEngine = std::move(engine);
        for (int i = 0; i < kSoundCount; ++i)
            m_soundBuffers[i] = static_cast<ALuint>(1000 + i);
        return raw;
    }
    GameTestApp(int width, int height) : QuilletApp(std::make_unique<FakePlatform>()) {
        m_width = width;
        m_height = height;
        m_osCursorVisible = false; // the mouse is in the window
    }
    void SetMouse(int x, int y) {
        m_mouseX = static_cast<int16_t>(x);
        m_mouseY = static_cast<int16_t>(y);
    }
    void SetPaused(bool paused) { m_paused = paused; }
    FakePlatform& fake() { return *static_cast<FakePlatform*>(GetPlatform()); }
    // As if the window were open on the fake platform (which can switch full
    // screen), in the mode given.
    void PretendWindowOpen(bool fullscreen) {
        m_hasWindow = true;
        m_fullscreen = fullscreen;
    }

    // Puts the wheel where the game screen has its wheels, on the stand-in
    // screen, registers that screen as the one play happens on, and lays it
    // out; the wheel is not started.
    void PlayOn(Nidget& screen, Wheel& wheel) {
        wheel.SetPosition(0.1f, 0.1f);
        wheel.SetSize(0.8f, 0.8f);
        wheel.SetResources(this);
        wheel.Init();
        screen.AddChild(&wheel);
        SetPlayScreen(&screen);
        GetScreenManager()->Register(&screen);
        GetScreenManager()->Relayout(m_width, m_height);
    }
};

/*
 * Runs the application from start-up through the main loop to teardown. Init makes the window and
 * then the sound engine; Run lays the screens out for the current size and repeats RunIteration
 * until m_quit is set. Each pass handles messages and queued input first, so the minimised, paused
 * and quit flags it then tests are current, and after that it waits, sleeps or shows one frame.
 * The projection set-ups share m_width and m_height, which Resize stores before it calls on them.
 */
#include "core/TovApp.h"

#include "core/ScreenManager.h"
#include "media/SoundEngine.h"
#include "platform/Platform.h"
#include "platform/SdlPlatform.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

constexpr float kMinFrameTime = 0.02f;
constexpr float kMaxFrameTime = 0.5f;
// How long a paused or minimised game waits for a message before it looks
// again (nothing plays then: the music is paused with the game).
constexpr unsigned kIdleWaitMs = 100;

std::unique_ptr<Platform> OrDefaultPlatform(std::unique_ptr<Platform> platform) {
    return platform ? std::move(platform) : std::make_unique<SdlPlatform>();
}

} // namespace

// The timer takes the raw platform pointer, which works because m_platform is declared before
// m_frameTimer and so is initialised first.
TovApp::TovApp(std::unique_ptr<Platform> platform)
    : m_platform(OrDefaultPlatform(std::move(platform))), m_frameTimer(m_platform.get()),
      m_screenManager(std::make_unique<ScreenManager>(this)) {}

TovApp::~TovApp() {
    // Left to the members' own order, the screen manager would go first; here GetSoundEngine
    // already returns null while the screens are torn down.
    m_soundEngine.reset();
    m_screenManager.reset();
    m_inputQueue.clear();
}

void TovApp::Init() {
    m_quit = false;
    if (!CreateAppWindow()) {
        m_quit = true;
        return;
    }
    m_frameTimer.Reset();
    m_soundEngine = CreateSoundEngine();
}

std::unique_ptr<SoundEngine> TovApp::CreateSoundEngine() {
    return std::make_unique<SoundEngine>();
}

void TovApp::Resize(int w, int h) {
    m_width = w;
    // A height of 0 becomes 1, since the height is a divisor in the aspect ratio and in the
    // cursor's position.
    m_height = h == 0 ? 1 : h;
    SetOrtho();
    m_screenManager->Relayout(m_width, m_height);
}

bool TovApp::InitGL() {
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    // Everything is drawn flat at one depth in painter's order, where a
    // less-or-equal depth test passes every fragment: the test is left off,
    // which spares the rasteriser a depth read and write per pixel.
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    SetOrtho();
    return true;
}

void TovApp::SetPerspective() {
    glViewport(0, 0, m_width, m_height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The cast keeps the fraction: 640 by 480 gives 1.33, where integer division would give 1.
    gluPerspective(45.0, static_cast<double>(m_width) / m_height, 0.1, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

bool TovApp::KeepsFrame() const {
    return m_platform->KeepsFrameAfterSwap();
}

void TovApp::SetOrtho() {
    glViewport(0, 0, m_width, m_height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Puts (0, 0) at the top left and (1, 1) at the bottom right, whatever the window's size.
    glOrtho(0, 1, 1, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void TovApp::ApplyAspectScale() {
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    // Shrinks the longer axis so that a unit square looks square: at 640 by 480, x is scaled by
    // 0.75 and both sides cover 480 pixels.
    if (h < w)
        glScalef(h / w, 1, 1);
    else
        glScalef(1, w / h, 1);
}

bool TovApp::HasHardwareAcceleration() {
    return m_platform->IsPixelFormatAccelerated();
}

// ---- Main loop -------------------------------------------------------------

void TovApp::Run() {
    Resize(m_width, m_height);
    m_frameTimer.Reset();
    while (!m_quit)
        RunIteration();
    OnQuit();
    DestroyAppWindow();
}

void TovApp::PumpMessages() {
    InputRecord record;
    while (m_platform->PeekMessage(record)) {
        if (m_quit)
            break; // taken after quit: dropped
        WindowProc(record);
    }
}

// The screen saver stays away only while the game is played in an active
// window.
void TovApp::UpdateScreenSaver() {
    const bool block = !m_paused && !m_minimised && IsPlaying();
    if (block == m_screenSaverBlocked)
        return;
    m_screenSaverBlocked = block;
    m_platform->AllowScreenSaver(!block);
}

void TovApp::RunIteration() {
    PumpMessages();
    ProcessInput();
    UpdateScreenSaver();
    if (m_minimised) {
        m_platform->WaitForMessage(kIdleWaitMs);
        return;
    }
    float minimum = kMinFrameTime;
    if (m_paused) {
        if (!m_repaintRequested && !m_oneFrameWhilePaused) {
            m_platform->WaitForMessage(kIdleWaitMs);
            return;
        }
        m_repaintRequested = false;
        minimum = 0.0f;
    }
    float dt = static_cast<float>(m_frameTimer.Elapsed());
    if (dt > kMaxFrameTime)
        dt = kMaxFrameTime;
    if (dt < minimum) {
        // The timer is not reset here, so the wait adds up: 5 ms after the last frame this sleeps
        // about 15 ms, and a later pass draws.
        m_platform->Sleep(static_cast<unsigned>((minimum - dt) * 1000.0f));
        return;
    }
    m_frameTimer.Reset();
    BeforeFrame();
    if (m_quit)
        return;
    const bool drawn = !m_paused || m_oneFrameWhilePaused;
    if (drawn) {
        m_oneFrameWhilePaused = false;
        m_screenManager->Frame(dt, m_paused);
    }
    // A repaint while paused swaps without drawing, so the manager's parts would describe an
    // earlier frame; null is passed instead.
    m_platform->SetChangedParts(drawn ? m_screenManager->GetChangedParts() : nullptr);
    m_platform->SwapBuffers();
    m_frameLog.FrameShown();
    if (m_frameLog.IsOpen() && drawn)
        m_frameLog.ScreensShown(m_screenManager->DescribeScreens());
    if (m_soundEngine)
        m_soundEngine->UpdateMusic();
}

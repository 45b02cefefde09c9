// The game's start: the window and the player's files first, then the shared
// pictures, fonts, sounds and screens. Started from the command line, the
// game shows its splash as soon as it knows its data is there and loads the
// rest behind it, a few milliseconds of work before each frame; the splash
// hands over to the title only once everything is in. Tests and tools load
// everything in Init instead.
#include "QuilletApp.h"

#include "MainMenu.h"
#include "Puzzles.h"
#include "core/ScreenManager.h"
#include "platform/EndSignals.h"
#include "widgets/FadeInPictureNidget.h"
#include "widgets/PictureNidget.h"

#include <chrono>

namespace {

// Loading work done before one frame of the splash, at most (a step that
// starts within it runs to its end).
constexpr std::chrono::milliseconds kStepBudget{6};

} // namespace

void QuilletApp::Init() {
    UsePlayerFolder();
    UseDesktopSettings();
    LoadEarlyOptions();
    TovApp::Init();
    if (m_quit)
        return;
    InitPuzzles();
    LoadPuzzles();
    MakeStartSteps();
    // After one missing picture or font, one box is enough: the screens
    // would only ask for more of what is missing. A signal asking the game
    // to end stops the start between its steps, not only once it runs.
    // Behind a splash only the first picture is read here: it tells whether
    // the data is there at all, and without it no splash is shown.
    const size_t stepsNow = m_loadBehindSplash ? 1 : m_startSteps.size();
    while (m_nextStartStep < stepsNow)
        if (EndRequested() || !RunStartStep() || EndRequested())
            return;
    CreateSplash();
    GetScreenManager()->Register(m_splash.get());
    m_started = true;
}

void QuilletApp::MakeStartSteps() {
    m_startSteps.clear();
    m_nextStartStep = 0;
    for (int i = 0; i < TEX_Count; ++i)
        m_startSteps.push_back([this, i] { return LoadTexture(i); });
    for (int i = 0; i < kFontCount; ++i)
        m_startSteps.push_back([this, i] { return LoadFont(i); });
    m_startSteps.push_back([this] {
        LoadSharedSounds();
        return true;
    });
    m_startSteps.push_back([this] {
        CreateMenus();
        return true;
    });
    // Behind the splash, the title's picture and track are read too, so the
    // handover to the title does not stall on them.
    if (!m_loadBehindSplash)
        return;
    m_startSteps.push_back([this] {
        m_mainMenu->GetBackground()->Preload();
        return true;
    });
    m_startSteps.push_back([this] {
        m_mainMenu->ReadMusic();
        return true;
    });
}

bool QuilletApp::RunStartStep() {
    if (IsLoaded())
        return true;
    return m_startSteps[m_nextStartStep++]();
}

bool QuilletApp::IsLoaded() const {
    return m_nextStartStep >= m_startSteps.size();
}

void QuilletApp::BeforeFrame() {
    if (IsLoaded())
        return;
    const auto start = std::chrono::steady_clock::now();
    while (!IsLoaded() && std::chrono::steady_clock::now() - start < kStepBudget) {
        if (!RunStartStep()) {
            // It said what was missing; the run counts as a failed start.
            m_started = false;
            m_quit = true;
            return;
        }
    }
}

bool QuilletApp::EndRequested() {
    if (EndSignals::Requested() != 0)
        m_quit = true;
    return m_quit;
}

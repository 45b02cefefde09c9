// The game on the desktop: the window's place and size kept between runs,
// full screen by key or by the options, the fonts made at the size they are
// shown, the screen saver, and the software renderer question.
#include "QuilletApp.h"

#include "GameScreen.h"
#include "OptionsMenu.h"
#include "core/ScreenManager.h"
#include "platform/Platform.h"

#include <cmath>

namespace {

// The frame the game's pixel sizes (fonts) were made for.
constexpr float kDesignHeight = 768.0f;

} // namespace

// The settings of this desktop, and the window's place from them; read before
// the window opens.
void QuilletApp::UseDesktopSettings() {
    m_playerData.SetConfigFolder(m_platform->UserConfigFolder("zandrel"));
    m_desktop = m_playerData.LoadDesktopSettings();
    m_comfort.reducedMotion = m_desktop.reducedMotion;
    m_comfort.strongEmblems = m_desktop.strongEmblems;
    m_comfort.largeText = m_desktop.largeText;
    m_platform->SetWindowPlacement(WindowPlacement{m_desktop.windowX, m_desktop.windowY,
                                                   m_desktop.windowWidth, m_desktop.windowHeight,
                                                   m_desktop.maximised});
}

void QuilletApp::SaveDesktopSettings() {
    DesktopSettings now = m_desktop;
    const WindowPlacement placement = m_platform->GetWindowPlacement();
    if (placement.IsKnown()) {
        now.windowX = placement.x;
        now.windowY = placement.y;
        now.windowWidth = placement.width;
        now.windowHeight = placement.height;
        now.maximised = placement.maximised;
    }
    // Only a change is written; a settings file that cannot be written costs
    // the player nothing but the window's place.
    if (now != m_desktop && m_playerData.SaveDesktopSettings(now))
        m_desktop = now;
}

void QuilletApp::SaveComfortOptions() {
    m_desktop.reducedMotion = m_comfort.reducedMotion;
    m_desktop.strongEmblems = m_comfort.strongEmblems;
    m_desktop.largeText = m_comfort.largeText;
    m_playerData.SaveDesktopSettings(m_desktop);
}

bool QuilletApp::IsRendererAccepted(const std::string& renderer) const {
    return !renderer.empty() && renderer == m_desktop.acceptedRenderer;
}

void QuilletApp::AcceptRenderer(const std::string& renderer) {
    if (renderer.empty())
        return;
    m_desktop.acceptedRenderer = renderer;
    m_playerData.SaveDesktopSettings(m_desktop);
}

void QuilletApp::OnFullscreenChanged(bool fullscreen) {
    if (m_optionsMenu == nullptr)
        return;
    m_optionsMenu->ShowFullscreen(fullscreen);
    SaveOptions();
}

bool QuilletApp::IsPlaying() const {
    const Nidget* play = m_playScreen;
    return play != nullptr && GetScreenManager()->IsRegistered(play) && !IsGameInterrupted();
}

float QuilletApp::FontScale() const {
    return static_cast<float>(m_height) / kDesignHeight;
}

void QuilletApp::Resize(int w, int h) {
    TovApp::Resize(w, h);
    // Text is made again at the new size only when it changed visibly.
    if (m_bitmapFont.IsMade() && std::fabs(FontScale() - m_fontScale) > 0.01f)
        LoadFonts();
}

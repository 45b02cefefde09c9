// Window and rendering-context creation and teardown of TovApp, with every
// start-up and shutdown message.
#include "core/TovApp.h"

#include "media/LoadDataFile.h"
#include "platform/Platform.h"

namespace {

const char* const kTitle = "Zandrel";
// The window's icon comes with the game's data.
const char* const kIconFile = ".\\data\\quillet.ico";
constexpr int kDepthBits = 16;

MessageBoxRequest Box(const char* text, const char* caption, MessageBoxButtons buttons,
                      MessageBoxIcon icon) {
    return MessageBoxRequest{text, caption, buttons, icon};
}

} // namespace

// Undoes whatever was made so far, then reports, so a full-screen mode is given back before the
// box opens. It returns false in every case, which lets callers return its result directly.
bool TovApp::FailWindow(const char* message) {
    DestroyAppWindow();
    m_platform->MessageBox(
        Box(message, "ERROR", MessageBoxButtons::Ok, MessageBoxIcon::Exclamation));
    return false;
}

bool TovApp::AskFullscreenFallback() {
    const MessageBoxAnswer answer = m_platform->MessageBox(
        Box("The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. Use Windowed "
            "Mode Instead?",
            "REZADI", MessageBoxButtons::YesNo, MessageBoxIcon::Exclamation));
    if (answer == MessageBoxAnswer::Yes) {
        // Creation goes on with a window: CreateAppWindow reads m_fullscreen again further down,
        // and with the other flag cleared the teardown restores no display mode.
        m_fullscreen = false;
        m_displayModeChanged = false;
        return true;
    }
    m_platform->MessageBox(
        Box("Program Will Now Close.", "ERROR", MessageBoxButtons::Ok, MessageBoxIcon::Stop));
    return false;
}

// Asked once per renderer: a Yes is remembered for the renderer it was given
// on.
bool TovApp::AskSoftwareRenderer() {
    // Unless a game overrides IsRendererAccepted and AcceptRenderer, nothing is remembered and the
    // question comes at every start.
    const std::string renderer = m_platform->RendererName();
    if (IsRendererAccepted(renderer))
        return true;
    const MessageBoxAnswer answer = m_platform->MessageBox(Box(
        "We cannot detect OpenGL acceleration.  Click YES to continue and play, but "
        "performance may suffer.  Otherwise, select NO, update your video card drivers "
        "and try again.",
        "OpenGL Acceleration Not Found", MessageBoxButtons::YesNo, MessageBoxIcon::Exclamation));
    if (answer != MessageBoxAnswer::Yes)
        return false;
    AcceptRenderer(renderer);
    return true;
}

// Asking for the current state succeeds without a notice. Otherwise the members change only after
// the platform has switched, so a failure leaves them as they were. m_displayModeChanged follows
// along: a game that started full screen and went back to a window has no mode to restore at the
// end.
bool TovApp::SetFullscreen(bool fullscreen) {
    if (fullscreen == m_fullscreen)
        return true;
    if (!m_hasWindow || !m_platform->SetFullscreen(fullscreen))
        return false;
    m_fullscreen = fullscreen;
    m_displayModeChanged = fullscreen;
    OnFullscreenChanged(fullscreen);
    return true;
}

// Each step builds on the one before, and the flags record what exists so that DestroyAppWindow
// can undo a start that stopped at any point. A missing icon file does not stop the start: empty
// data is passed on.
bool TovApp::CreateAppWindow() {
    m_displayModeChanged = m_fullscreen;
    m_platform->LoadIcons(LoadDataFile(kIconFile).value_or(std::vector<uint8_t>{}));
    m_iconsLoaded = true;
    m_classRegistered = m_platform->RegisterWindowClass();
    if (!m_classRegistered) {
        m_platform->MessageBox(Box("Failed To Register The Window Class.", "ERROR",
                                   MessageBoxButtons::Ok, MessageBoxIcon::Exclamation));
        return false;
    }
    // The mode is changed only for full screen, and the player is asked only when that fails; a
    // Yes carries on below.
    if (m_fullscreen && !m_platform->ChangeDisplayMode(m_width, m_height, m_colourBits) &&
        !AskFullscreenFallback())
        return false;
    m_hasWindow =
        m_platform->CreateAppWindow(kTitle, m_width, m_height, m_colourBits, m_fullscreen);
    if (!m_hasWindow)
        return FailWindow("Window Creation Error.");
    m_hasDeviceContext = m_platform->GetDeviceContext();
    if (!m_hasDeviceContext)
        return FailWindow("Can't Create A GL Device Context.");
    if (!m_platform->ChoosePixelFormat(m_colourBits, kDepthBits))
        return FailWindow("Can't Find A Suitable PixelFormat.");
    // Asked once a pixel format is chosen, since the answer is about that format.
    if (!HasHardwareAcceleration() && !AskSoftwareRenderer())
        return false; // the teardown at the end of Run releases the window
    if (!m_platform->SetPixelFormat())
        return FailWindow("Can't Set The PixelFormat.");
    m_hasRenderingContext = m_platform->CreateRenderingContext();
    if (!m_hasRenderingContext)
        return FailWindow("Can't Create A GL Rendering Context.");
    if (!m_platform->MakeContextCurrent(true))
        return FailWindow("Can't Activate The GL Rendering Context.");
    m_platform->ShowAppWindow();
    // The window may not have the size asked for, so the real one is read back before InitGL sets
    // the viewport from it.
    m_platform->GetFrameSize(&m_width, &m_height);
    m_minimised = false;
    if (!InitGL())
        return FailWindow("InitGL() Failed");
    return true;
}

// A failed step is only reported: the teardown goes on, and the caller clears its flag either way,
// so no step is tried twice.
void TovApp::ShutdownStep(bool ok, const char* message) {
    if (!ok)
        m_platform->MessageBox(
            Box(message, "SHUTDOWN ERROR", MessageBoxButtons::Ok, MessageBoxIcon::Information));
}

// Takes things down roughly in reverse order of their making, because each depends on an earlier
// one: the context is made not current before it is deleted, the device context is released while
// its window exists, and the class goes after the window that uses it. Each flag is cleared with
// its step, so the call from Run finds nothing left to do after FailWindow has been here.
void TovApp::DestroyAppWindow() {
    if (m_displayModeChanged) {
        m_platform->RestoreDisplayMode();
        m_displayModeChanged = false;
    }
    if (m_hasRenderingContext) {
        ShutdownStep(m_platform->MakeContextCurrent(false), "Release Of DC And RC Failed.");
        ShutdownStep(m_platform->DeleteRenderingContext(), "Release Rendering Context Failed.");
        m_hasRenderingContext = false;
    }
    if (m_hasDeviceContext) {
        ShutdownStep(m_platform->ReleaseDeviceContext(), "Release Device Context Failed.");
        m_hasDeviceContext = false;
    }
    if (m_hasWindow) {
        ShutdownStep(m_platform->DestroyAppWindow(), "Could Not Release hWnd.");
        m_hasWindow = false;
    }
    if (m_classRegistered) {
        ShutdownStep(m_platform->UnregisterWindowClass(), "Could Not Unregister Class.");
        m_classRegistered = false;
    }
    if (m_iconsLoaded) {
        m_platform->DestroyIcons();
        m_iconsLoaded = false;
    }
}

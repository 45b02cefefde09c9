// Window messages of TovApp: the window procedure, the input queue drained
// once per loop pass, activation and the system cursor.
#include "core/TovApp.h"

#include "core/ScreenManager.h"
#include "media/SoundEngine.h"
#include "platform/Platform.h"
#include "platform/WindowMessages.h"

namespace {

// Picks the messages that wait for ProcessInput; WindowProc drops whatever is neither listed here
// nor handled by a case of its own.
bool IsQueued(unsigned message) {
    switch (message) {
    case WM_ACTIVATE:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_TIMER:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEWHEEL:
    case WM_MOUSELEAVE:
        return true;
    default:
        return false;
    }
}

} // namespace

// Called from PumpMessages. A resize or a close takes effect at once, ahead of input already
// queued, so a mouse move that arrived before a resize is processed after it.
intptr_t TovApp::WindowProc(const InputRecord& record) {
    switch (record.message) {
    case WM_SIZE:
        // The width is the low word and the height the high one: 0x01E00280 is 640 by 480.
        Resize(LoWord(static_cast<uintptr_t>(record.lParam)),
               HiWord(static_cast<uintptr_t>(record.lParam)));
        return 0;
    case WM_CLOSE:
        m_quit = true;
        return 0;
    case WM_SYSCOMMAND:
        // Neither the screen saver nor monitor power-off starts mid-game.
        return 0;
    case WM_PAINT:
        m_inputQueue.push_back(record);
        return 0;
    default:
        if (IsQueued(record.message))
            m_inputQueue.push_back(record);
        return 0;
    }
}

void TovApp::ProcessInput() {
    while (!m_inputQueue.empty()) {
        // Copied and removed before it is handled, so a handler may add to the queue; what it adds
        // is handled in this same call.
        const InputRecord record = m_inputQueue.front();
        m_inputQueue.pop_front();
        ProcessMessage(record);
    }
}

void TovApp::ProcessMessage(const InputRecord& record) {
    const auto lParam = static_cast<uintptr_t>(record.lParam);
    switch (record.message) {
    case WM_ACTIVATE:
        ProcessActivate(record.wParam);
        break;
    case WM_PAINT:
        // Only noted here: RunIteration reads the flag while paused, when it would otherwise show
        // nothing new.
        m_repaintRequested = true;
        break;
    case WM_KEYDOWN:
        if (IsFullscreenKey(record))
            SetFullscreen(!m_fullscreen);
        else
            m_screenManager->KeyDown(static_cast<int>(record.wParam));
        break;
    case WM_SYSKEYDOWN:
        if (IsFullscreenKey(record))
            SetFullscreen(!m_fullscreen);
        break;
    case WM_KEYUP:
        m_screenManager->KeyUp(static_cast<int>(record.wParam));
        break;
    case WM_MOUSEMOVE:
        // The words are signed, as a captured mouse can be left of or above the window: 0xFFFB is
        // -5, not 65531.
        m_mouseX = static_cast<int16_t>(LoWord(lParam));
        m_mouseY = static_cast<int16_t>(HiWord(lParam));
        if (m_osCursorVisible && !m_paused) {
            m_platform->ShowCursor(false);
            m_osCursorVisible = false;
        }
        m_platform->TrackMouseLeave();
        break;
    case WM_LBUTTONDOWN:
        PressButton(0, HELD_Left);
        break;
    case WM_MBUTTONDOWN:
        PressButton(1, HELD_Middle);
        break;
    case WM_RBUTTONDOWN:
        PressButton(2, HELD_Right);
        break;
    case WM_LBUTTONUP:
        ReleaseButton(0, HELD_Left);
        break;
    case WM_MBUTTONUP:
        ReleaseButton(1, HELD_Middle);
        break;
    case WM_RBUTTONUP:
        ReleaseButton(2, HELD_Right);
        break;
    case WM_MOUSELEAVE:
        if (!m_osCursorVisible) {
            m_platform->ShowCursor(true);
            m_osCursorVisible = true;
        }
        break;
    case WM_MOUSEWHEEL:
        // The wheel's turn is signed too: a high word of 0xFF88 is -120, one notch towards the
        // user.
        m_screenManager->MouseWheel(static_cast<int16_t>(HiWord(record.wParam)));
        break;
    default:
        break; // timers and double clicks
    }
}

// F11, or Enter with Alt held, switches full screen once per press.
bool TovApp::IsFullscreenKey(const InputRecord& record) const {
    // Without this a held key would flip between full screen and window with every repeat.
    if ((record.lParam & kKeyRepeatBit) != 0)
        return false;
    const int key = static_cast<int>(record.wParam);
    // Enter counts only as a system key, which is how it arrives with Alt held; plain Enter goes
    // on to the screen manager.
    return record.message == WM_KEYDOWN ? key == VK_F11 : key == VK_RETURN;
}

// The high word tells whether the window is minimised and is tested first, whatever the state in
// the low word. Losing focus alone leaves m_minimised as it was; an active state clears it.
void TovApp::ProcessActivate(uintptr_t wParam) {
    m_frameTimer.Reset(); // time spent inactive never becomes a frame's dt
    const unsigned state = LoWord(wParam);
    if (HiWord(wParam) != 0) {
        m_minimised = true;
        Deactivate();
    } else if (state == WA_INACTIVE) {
        Deactivate();
        if (!m_osCursorVisible) {
            m_platform->ShowCursor(true);
            m_osCursorVisible = true;
        }
    } else if (state == WA_ACTIVE || state == WA_CLICKACTIVE) {
        m_minimised = false;
        Activate();
    }
}

// The capture lets a release outside the window still arrive. The held bit is set after MouseDown,
// so GetButtonsHeld does not yet count this button during that call; in ReleaseButton it still
// does during MouseUp.
void TovApp::PressButton(int button, int held) {
    m_platform->SetCapture();
    m_screenManager->MouseDown(button);
    m_buttonsHeld |= held;
}

void TovApp::ReleaseButton(int button, int held) {
    // The capture stays while another button is still held.
    if ((m_buttonsHeld & ~held) == 0)
        m_platform->ReleaseCapture();
    m_screenManager->MouseUp(button);
    m_buttonsHeld &= ~held;
}

// Pauses the music and the screens, and lets RunIteration draw one more frame so that the paused
// state gets shown. m_paused is set before PauseAll, so IsPaused already answers true inside it;
// Activate keeps the same order.
void TovApp::Deactivate() {
    m_oneFrameWhilePaused = true;
    if (m_soundEngine)
        m_soundEngine->PauseMusic(true);
    m_paused = true;
    m_screenManager->PauseAll();
}

void TovApp::Activate() {
    if (m_soundEngine)
        m_soundEngine->PauseMusic(false);
    m_paused = false;
    m_screenManager->ResumeAll();
}

// The window of SdlPlatform on the desktop: where it first opens, full screen
// and back, resizing, the frame that fits it, and where it stood.
#include "platform/MessageBoxes.h"
#include "platform/SdlPlatform.h"

#include "platform/Letterbox.h"
#include "platform/WindowFit.h"
#include "platform/WindowMessages.h"

#include <algorithm>

namespace {

WindowFit::Area UsableArea(int display) {
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0)
        SDL_GetDisplayBounds(display, &r);
    return {r.x, r.y, r.w, r.h};
}

std::vector<WindowFit::Area> UsableAreas() {
    std::vector<WindowFit::Area> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
        areas.push_back(UsableArea(i));
    return areas;
}

} // namespace

bool SdlPlatform::ChangeDisplayMode(int, int, int) {
    // Full screen covers the desktop at its own resolution, so the display
    // mode itself is never touched; it only needs a display to cover.
    SDL_DisplayMode desktop;
    return SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0;
}

void SdlPlatform::RestoreDisplayMode() {
    if (m_window)
        SDL_SetWindowFullscreen(m_window, 0);
}

void SdlPlatform::SetWindowPlacement(const WindowPlacement& placement) {
    m_asked = placement;
}

// A remembered place that is still on a screen, kept within that screen's
// usable area; otherwise the largest window of the frame's shape that fits
// the first screen's usable area.
SDL_Rect SdlPlatform::FirstWindowRect() const {
    const std::vector<WindowFit::Area> screens = UsableAreas();
    const WindowFit::Area asked{m_asked.x, m_asked.y, m_asked.width, m_asked.height};
    if (m_asked.IsKnown() && WindowFit::IsOnScreen(asked, screens)) {
        for (const WindowFit::Area& screen : screens)
            if (WindowFit::IsOnScreen(asked, {screen})) {
                const WindowFit::Area a = WindowFit::Within(asked, screen);
                return {a.x, a.y, a.width, a.height};
            }
    }
    const WindowFit::Area usable = screens.empty() ? WindowFit::Area{0, 0, 1024, 768} : screens[0];
    const WindowFit::Area a = WindowFit::Largest(usable, m_shapeWidth, m_shapeHeight);
    return {a.x, a.y, a.width, a.height};
}

bool SdlPlatform::CreateAppWindow(const char* title, int width, int height, int colourBits,
                                  bool fullscreen) {
    const int channel = colourBits >= 24 ? 8 : 5;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, colourBits >= 24 ? 8 : 6);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    m_shapeWidth = width;
    m_shapeHeight = height;
    const SDL_Rect windowed = FirstWindowRect();
    m_windowed = {windowed.x, windowed.y, windowed.w, windowed.h, m_asked.maximised};
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect at = windowed;
    SDL_DisplayMode desktop;
    if (fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // Made at the desktop's size from the start, so the surface is right
        // from the first frame even where no window manager resizes it.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        at = {0, 0, desktop.w, desktop.h};
    } else if (m_asked.maximised) {
        flags |= SDL_WINDOW_MAXIMIZED;
    }
    // The rasteriser starts with the first OpenGL window, at the size of the
    // frame it will draw: a maximised window's the desktop's at most.
    SDL_Rect frame = at;
    if (m_asked.maximised && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        frame = {0, 0, desktop.w, desktop.h};
    const Letterbox shown(frame.w, frame.h, width, height);
    LimitRasterThreads(shown.Width(), shown.Height());
    m_window = SDL_CreateWindow(title, at.x, at.y, at.w, at.h, flags);
    if (m_window == nullptr)
        return false;
    SDL_SetWindowMinimumSize(m_window, WindowFit::kMinWidth, WindowFit::kMinHeight);
    SetMessageBoxParent(m_window); // boxes stand over the game and take its keys
    if (m_icon)
        SDL_SetWindowIcon(m_window, m_icon);
    m_fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    m_width = width;
    m_height = height;
    return true;
}

void SdlPlatform::ShowAppWindow() {
    SDL_ShowWindow(m_window);
    SDL_RaiseWindow(m_window);
    SDL_SetWindowInputFocus(m_window);
    if (!m_fullscreen && !m_asked.IsKnown())
        FitDecoratedWindow();
    FitFrame();
    // The logic learns the frame's real size before its first frame.
    Queue(WM_SIZE, 0, MakeLParam(m_width, m_height));
}

void SdlPlatform::FitDecoratedWindow() {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(m_window, &top, &left, &bottom, &right) != 0 ||
        top + left + bottom + right == 0)
        return;
    const int display = std::max(SDL_GetWindowDisplayIndex(m_window), 0);
    const WindowFit::Area a = WindowFit::Largest(UsableArea(display), m_shapeWidth, m_shapeHeight,
                                                 left + right, top + bottom);
    SDL_SetWindowSize(m_window, a.width, a.height);
    SDL_SetWindowPosition(m_window, a.x + left, a.y + top);
    RememberPlacement();
    FitFrame();
}

bool SdlPlatform::GetFrameSize(int* width, int* height) const {
    if (m_window == nullptr)
        return false;
    *width = m_width;
    *height = m_height;
    return true;
}

void SdlPlatform::FrameSizeFor(int drawableWidth, int drawableHeight, int* width,
                               int* height) const {
    const Letterbox box(drawableWidth, drawableHeight, m_shapeWidth, m_shapeHeight);
    *width = box.Width();
    *height = box.Height();
}

// A window of the frame's shape is drawn into straight; any other gets an
// off-screen frame of the largest size of that shape it holds, shown with bars
// (or, where off-screen frames cannot be made, the window's whole surface).
void SdlPlatform::FitFrame() {
    if (m_window == nullptr || m_context == nullptr)
        return;
    int w = m_width, h = m_height;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    int frameWidth = w, frameHeight = h;
    FrameSizeFor(w, h, &frameWidth, &frameHeight);
    const bool offScreen = m_offScreenWorks && (frameWidth != w || frameHeight != h);
    if (!offScreen) {
        frameWidth = w;
        frameHeight = h;
    }
    if (offScreen == m_frame.IsReady() && frameWidth == m_width && frameHeight == m_height)
        return;
    m_frame.Destroy();
    if (offScreen && !m_frame.Create(frameWidth, frameHeight, m_framebufferCalls)) {
        m_offScreenWorks = false;
        frameWidth = w;
        frameHeight = h;
    }
    m_width = frameWidth;
    m_height = frameHeight;
    Queue(WM_SIZE, 0, MakeLParam(m_width, m_height));
}

void SdlPlatform::RememberPlacement() {
    if (m_window == nullptr || m_fullscreen)
        return;
    const Uint32 flags = SDL_GetWindowFlags(m_window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED))
        return;
    m_windowed.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    if (m_windowed.maximised)
        return; // the size to come back to is the one before
    SDL_GetWindowPosition(m_window, &m_windowed.x, &m_windowed.y);
    SDL_GetWindowSize(m_window, &m_windowed.width, &m_windowed.height);
}

bool SdlPlatform::SetFullscreen(bool fullscreen) {
    if (m_window == nullptr)
        return false;
    if (fullscreen == m_fullscreen)
        return true;
    if (fullscreen) {
        RememberPlacement();
        // Covers the screen first, for desktops without a window manager
        // that would make it cover it.
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(m_window), 0), &screen) == 0) {
            SDL_SetWindowPosition(m_window, screen.x, screen.y);
            SDL_SetWindowSize(m_window, screen.w, screen.h);
        }
    }
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    m_fullscreen = fullscreen;
    if (!fullscreen) {
        SDL_SetWindowSize(m_window, m_windowed.width, m_windowed.height);
        SDL_SetWindowPosition(m_window, m_windowed.x, m_windowed.y);
        if (m_windowed.maximised)
            SDL_MaximizeWindow(m_window);
    }
    FitFrame();
    return true;
}

void SdlPlatform::SetChangedParts(const std::vector<FramePart>* parts) {
    m_changedPartsKnown = parts != nullptr;
    if (parts != nullptr)
        m_changedParts = *parts;
}

void SdlPlatform::SwapBuffers() {
    if (m_window == nullptr)
        return;
    if (m_frame.IsReady()) {
        int w = m_width, h = m_height;
        SDL_GL_GetDrawableSize(m_window, &w, &h);
        // Where the window's buffer keeps what the last present put there,
        // only what changed is copied again.
        const bool inParts = m_changedPartsKnown && WindowKeepsBuffer();
        m_frame.PresentTo(w, h, inParts ? &m_changedParts : nullptr);
        m_changedPartsKnown = false;
        SDL_GL_SwapWindow(m_window);
        m_frame.BindAfterSwap();
        return;
    }
    SDL_GL_SwapWindow(m_window);
}

intptr_t SdlPlatform::MousePosition(int windowX, int windowY) const {
    // Window coordinates (which may be fewer than the drawable surface's
    // pixels on a high-density screen) into frame pixels, bars taken off.
    int x = windowX, y = windowY;
    if (m_window) {
        int w = m_width, h = m_height;
        SDL_GetWindowSize(m_window, &w, &h);
        Letterbox(w, h, m_width, m_height).ToInner(windowX, windowY, &x, &y);
    }
    return MakeLParam(x, y);
}

void SdlPlatform::TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        Queue(WM_ACTIVATE, WA_ACTIVE, 0);
        RememberPlacement();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Queue(WM_ACTIVATE, WA_INACTIVE, 0);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        Queue(WM_ACTIVATE, (1u << 16) | WA_INACTIVE, 0);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        Queue(WM_PAINT, 0, 0);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        Queue(WM_MOUSELEAVE, 0, 0);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        Queue(WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        RememberPlacement();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        RememberPlacement();
        FitFrame();
        break;
    default:
        break;
    }
}

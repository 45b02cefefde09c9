#include "platform/SdlPlatform.h"

#include "platform/IconFile.h"
#include "platform/Letterbox.h"
#include "platform/SdlKeyMap.h"
#include "platform/WindowMessages.h"

#include <chrono>
#include <cstring>

namespace {

bool IsSoftwareRenderer(const char* renderer) {
    static const char* const kSoftware[] = {"llvmpipe", "softpipe",    "Software Rasterizer",
                                            "swrast",   "GDI Generic", "SwiftShader"};
    if (renderer == nullptr)
        return true;
    for (const char* name : kSoftware)
        if (std::strstr(renderer, name) != nullptr)
            return true;
    return false;
}

} // namespace

SdlPlatform::~SdlPlatform() {
    // The engine tears everything down in order; this only covers an early
    // exit so that nothing is left behind.
    if (m_context) {
        MakeContextCurrent(false);
        DeleteRenderingContext();
    }
    DestroyAppWindow();
    UnregisterWindowClass();
    DestroyIcons();
}

void SdlPlatform::LoadIcons(const std::vector<uint8_t>& bytes) {
    DestroyIcons();
    const std::vector<IconImage> images = IconFile::Read(bytes.data(), bytes.size());
    const IconImage* large = IconFile::Find(images, 32, 32);
    if (large == nullptr)
        large = IconFile::Find(images, 16, 16);
    if (large == nullptr)
        return;
    m_icon =
        SDL_CreateRGBSurfaceWithFormat(0, large->width, large->height, 32, SDL_PIXELFORMAT_RGBA32);
    if (m_icon == nullptr)
        return;
    for (int row = 0; row < large->height; ++row)
        std::memcpy(static_cast<uint8_t*>(m_icon->pixels) + row * m_icon->pitch,
                    large->rgba.data() + row * large->width * 4, large->width * 4);
}

void SdlPlatform::DestroyIcons() {
    if (m_icon)
        SDL_FreeSurface(m_icon);
    m_icon = nullptr;
}

bool SdlPlatform::RegisterWindowClass() {
    if (m_videoStarted)
        return true;
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    m_videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (m_videoStarted)
        SDL_DisableScreenSaver();
    return m_videoStarted;
}

bool SdlPlatform::UnregisterWindowClass() {
    if (!m_videoStarted)
        return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_videoStarted = false;
    return true;
}

bool SdlPlatform::ChangeDisplayMode(int, int, int) {
    // Full screen covers the desktop at its own resolution and scales the
    // frame, so the display mode itself is never touched; it only needs a
    // display to cover.
    SDL_DisplayMode desktop;
    return SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0;
}

void SdlPlatform::RestoreDisplayMode() {
    if (m_window)
        SDL_SetWindowFullscreen(m_window, 0);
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
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int windowWidth = width, windowHeight = height;
    SDL_DisplayMode desktop;
    if (fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // Made at the desktop's size from the start, so the surface is right
        // from the first frame even where no window manager resizes it.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        x = y = 0;
        windowWidth = desktop.w;
        windowHeight = desktop.h;
    }
    m_window = SDL_CreateWindow(title, x, y, windowWidth, windowHeight, flags);
    if (m_window == nullptr)
        return false;
    if (m_icon)
        SDL_SetWindowIcon(m_window, m_icon);
    m_fullscreen = fullscreen;
    m_width = width;
    m_height = height;
    return true;
}

bool SdlPlatform::DestroyAppWindow() {
    if (m_window == nullptr)
        return false;
    SDL_DestroyWindow(m_window);
    m_window = nullptr;
    m_translated.clear();
    return true;
}

bool SdlPlatform::GetDeviceContext() {
    return m_window != nullptr;
}

bool SdlPlatform::ReleaseDeviceContext() {
    return m_window != nullptr;
}

// SDL picks the pixel format together with the context, so the context is
// made here; the later steps find it ready.
bool SdlPlatform::ChoosePixelFormat(int, int) {
    if (m_context == nullptr)
        m_context = SDL_GL_CreateContext(m_window);
    return m_context != nullptr;
}

bool SdlPlatform::IsPixelFormatAccelerated() {
    if (m_context == nullptr || SDL_GL_MakeCurrent(m_window, m_context) != 0)
        return false;
    int accelerated = 1;
    if (SDL_GL_GetAttribute(SDL_GL_ACCELERATED_VISUAL, &accelerated) == 0 && accelerated == 0)
        return false;
    return !IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

bool SdlPlatform::SetPixelFormat() {
    return m_context != nullptr;
}

bool SdlPlatform::CreateRenderingContext() {
    return m_context != nullptr;
}

bool SdlPlatform::MakeContextCurrent(bool current) {
    if (!current) {
        if (m_context)
            m_frame.Destroy();
        return SDL_GL_MakeCurrent(m_window, nullptr) == 0;
    }
    if (m_context == nullptr || SDL_GL_MakeCurrent(m_window, m_context) != 0)
        return false;
    if (!m_frame.IsReady())
        m_frame.Create(m_width, m_height);
    return true;
}

bool SdlPlatform::DeleteRenderingContext() {
    if (m_context == nullptr)
        return false;
    SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    return true;
}

void SdlPlatform::ShowAppWindow() {
    SDL_ShowWindow(m_window);
    SDL_RaiseWindow(m_window);
    SDL_SetWindowInputFocus(m_window);
    // Without the off-screen frame the window's own surface is the client
    // area; tell the logic its real size.
    if (!m_frame.IsReady()) {
        int w = m_width, h = m_height;
        SDL_GL_GetDrawableSize(m_window, &w, &h);
        if (w != m_width || h != m_height)
            Queue(WM_SIZE, 0, MakeLParam(w, h));
    }
}

void SdlPlatform::SwapBuffers() {
    if (m_window == nullptr)
        return;
    if (m_frame.IsReady()) {
        int w = m_width, h = m_height;
        SDL_GL_GetDrawableSize(m_window, &w, &h);
        m_frame.PresentTo(w, h);
        SDL_GL_SwapWindow(m_window);
        m_frame.BindAfterSwap();
        return;
    }
    SDL_GL_SwapWindow(m_window);
}

bool SdlPlatform::PeekMessage(InputRecord& record) {
    SDL_Event event;
    while (m_translated.empty() && m_videoStarted && SDL_PollEvent(&event))
        Translate(event);
    if (m_translated.empty())
        return false;
    record = m_translated.front();
    m_translated.pop_front();
    return true;
}

void SdlPlatform::Queue(unsigned message, uintptr_t wParam, intptr_t lParam) {
    m_translated.push_back(InputRecord{m_window, message, wParam, lParam});
}

intptr_t SdlPlatform::MousePosition(int windowX, int windowY) const {
    int x = windowX, y = windowY;
    if (m_frame.IsReady() && m_window) {
        int w = m_width, h = m_height;
        SDL_GetWindowSize(m_window, &w, &h);
        Letterbox(w, h, m_width, m_height).ToInner(windowX, windowY, &x, &y);
    }
    return MakeLParam(x, y);
}

void SdlPlatform::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Queue(WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (int vk = SdlKeyMap::ToVirtualKey(event.key.keysym.sym))
            Queue(event.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP, vk, 0);
        break;
    case SDL_MOUSEMOTION:
        Queue(WM_MOUSEMOVE, 0, MousePosition(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const intptr_t at = MousePosition(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT)
            Queue(down ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, at);
        else if (event.button.button == SDL_BUTTON_MIDDLE)
            Queue(down ? WM_MBUTTONDOWN : WM_MBUTTONUP, 0, at);
        else if (event.button.button == SDL_BUTTON_RIGHT)
            Queue(down ? WM_RBUTTONDOWN : WM_RBUTTONUP, 0, at);
        break;
    }
    case SDL_MOUSEWHEEL:
        Queue(WM_MOUSEWHEEL, static_cast<uintptr_t>(event.wheel.y) << 16, 0);
        break;
    default:
        break;
    }
}

void SdlPlatform::TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        Queue(WM_ACTIVATE, WA_ACTIVE, 0);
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
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (!m_frame.IsReady())
            Queue(WM_SIZE, 0, MakeLParam(event.data1, event.data2));
        break;
    default:
        break;
    }
}

void SdlPlatform::SetCapture() {
    SDL_CaptureMouse(SDL_TRUE);
}

void SdlPlatform::ReleaseCapture() {
    SDL_CaptureMouse(SDL_FALSE);
}

void SdlPlatform::ShowCursor(bool show) {
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlPlatform::QueryPerformanceFrequency(int64_t& countsPerSecond) {
    countsPerSecond = static_cast<int64_t>(SDL_GetPerformanceFrequency());
    return countsPerSecond > 0;
}

bool SdlPlatform::QueryPerformanceCounter(int64_t& count) {
    count = static_cast<int64_t>(SDL_GetPerformanceCounter());
    return true;
}

double SdlPlatform::WallClockSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// $XDG_DATA_HOME/application/ (~/.local/share/application/) on Linux.
std::string SdlPlatform::UserDataFolder(const char* application) {
    char* path = SDL_GetPrefPath("", application);
    if (path == nullptr)
        return "";
    std::string folder = path;
    SDL_free(path);
    return folder;
}

void SdlPlatform::Sleep(unsigned milliseconds) {
    SDL_Delay(milliseconds);
}

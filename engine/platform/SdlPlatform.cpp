#include "platform/SdlPlatform.h"

#include "platform/EndSignals.h"
#include "platform/MessageBoxes.h"

#include "platform/IconFile.h"
#include "platform/Letterbox.h"
#include "platform/SdlKeyMap.h"
#include "platform/WindowMessages.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>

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

SdlPlatform::SdlPlatform(GamepadInput::Clock clock)
    : m_gamepads([this](unsigned m, uintptr_t w, intptr_t l) { Queue(m, w, l); },
                 std::move(clock)) {}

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
    // The screen saver is the player's until play begins (AllowScreenSaver).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The signals that end the game are taken by EndSignals, not by SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (m_videoStarted)
        m_gamepads.Start(); // without them, the game is played as before
    return m_videoStarted;
}

int SdlPlatform::RasterThreadsFor(int frameWidth, int frameHeight) {
    const long pixels = static_cast<long>(frameWidth) * frameHeight;
    return pixels <= kOwnThreadPixels ? 0 : kRasterThreads;
}

void SdlPlatform::LimitRasterThreads(int frameWidth, int frameHeight) {
    const int threads = RasterThreadsFor(frameWidth, frameHeight);
    // A machine of no more processors than that is left as it is.
    if (threads == 0 || SDL_GetCPUCount() > threads)
        setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

bool SdlPlatform::UnregisterWindowClass() {
    if (!m_videoStarted)
        return false;
    m_gamepads.Stop();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_videoStarted = false;
    return true;
}

bool SdlPlatform::DestroyAppWindow() {
    if (m_window == nullptr)
        return false;
    SetMessageBoxParent(nullptr);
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
    m_framebufferCalls.Load();
    FitFrame();
    return true;
}

const FramebufferCalls* SdlPlatform::GetFramebufferCalls() const {
    return m_framebufferCalls.IsLoaded() ? &m_framebufferCalls : nullptr;
}

bool SdlPlatform::DeleteRenderingContext() {
    if (m_context == nullptr)
        return false;
    m_backBufferKept = -1;
    SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    return true;
}

bool SdlPlatform::PeekMessage(InputRecord& record) {
    // A signal asking the game to end closes the window, once: the game
    // leaves by its usual way out and saves what it always saves.
    if (EndSignals::Requested() != 0 && !m_endQueued) {
        m_endQueued = true;
        Queue(WM_CLOSE, 0, 0);
    }
    SDL_Event event;
    while (m_translated.empty() && m_videoStarted && SDL_PollEvent(&event))
        Translate(event);
    if (m_translated.empty()) // after the events, which may have let go of it
        m_gamepads.QueueDueRepeat();
    if (m_translated.empty())
        return false;
    record = m_translated.front();
    m_translated.pop_front();
    return true;
}

void SdlPlatform::Queue(unsigned message, uintptr_t wParam, intptr_t lParam) {
    m_translated.push_back(InputRecord{m_window, message, wParam, lParam});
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
        TranslateKey(event.key);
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
        m_gamepads.Translate(event);
        break;
    }
}

// A key pressed with Alt held comes as a system key (Alt+Enter switches full
// screen, not Enter); a key held down repeats with the repeat bit set.
void SdlPlatform::TranslateKey(const SDL_KeyboardEvent& key) {
    const int vk = SdlKeyMap::ToVirtualKey(key.keysym.sym);
    if (vk == 0)
        return;
    const intptr_t repeat = key.repeat ? kKeyRepeatBit : 0;
    if (key.type == SDL_KEYUP)
        Queue(WM_KEYUP, vk, 0);
    else if ((key.keysym.mod & KMOD_ALT) != 0 && vk != VK_MENU)
        Queue(WM_SYSKEYDOWN, vk, repeat);
    else
        Queue(WM_KEYDOWN, vk, repeat);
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

// $XDG_CONFIG_HOME/application/ (~/.config/application/) on Linux; the data
// folder elsewhere.
std::string SdlPlatform::UserConfigFolder(const char* application) {
#ifdef _WIN32
    return UserDataFolder(application);
#else
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config != nullptr && config[0] == '/')
        base = config;
    else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        base = std::string(home) + "/.config";
    else
        return "";
    return base + "/" + application + "/";
#endif
}

void SdlPlatform::AllowScreenSaver(bool allowed) {
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

std::string SdlPlatform::RendererName() {
    if (m_context == nullptr)
        return "";
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

// An off-screen frame keeps its pixels. Mesa's software rasterisers on X11
// draw into a back buffer of their own that a swap copies to the window and
// leaves as it was; other drivers promise nothing, and are fast enough to
// draw every frame whole.
bool SdlPlatform::KeepsFrameAfterSwap() const {
    return m_frame.IsReady() || WindowKeepsBuffer();
}

bool SdlPlatform::WindowKeepsBuffer() const {
    if (m_backBufferKept < 0 && m_context != nullptr)
        m_backBufferKept = BackBufferSurvivesSwap();
    return m_backBufferKept == 1;
}

bool SdlPlatform::BackBufferSurvivesSwap() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string renderer = name ? name : "";
    const bool software = renderer.find("llvmpipe") != std::string::npos ||
                          renderer.find("softpipe") != std::string::npos;
    return software && driver != nullptr && std::string(driver) == "x11";
}

void SdlPlatform::WaitForMessage(unsigned milliseconds) {
    if (!m_translated.empty())
        return; // one is waiting already
    if (!m_videoStarted)
        SDL_Delay(milliseconds);
    else // leaves the event in the queue for PeekMessage; wakes for a repeat
        SDL_WaitEventTimeout(nullptr, static_cast<int>(m_gamepads.WaitLimit(milliseconds)));
}

void SdlPlatform::Sleep(unsigned milliseconds) {
    SDL_Delay(milliseconds);
}

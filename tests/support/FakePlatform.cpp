/*
 * Answers platform calls from fields the test sets: messages come out in the order posted, named
 * steps fail on request, and the clock stands still until something moves it.
 */
#include "FakePlatform.h"

#include <SDL.h>

void FakePlatform::Post(unsigned message, uintptr_t wParam, intptr_t lParam) {
    messages.push_back(InputRecord{nullptr, message, wParam, lParam});
}

bool FakePlatform::Step(const std::string& name) {
    // Logged before the verdict, so a step made to fail still appears in calls.
    Log(name);
    return failing.count(name) == 0;
}

bool FakePlatform::CreateAppWindow(const char* title, int, int, int, bool fullscreen) {
    lastTitle = title;
    lastFullscreen = fullscreen;
    return Step("CreateAppWindow");
}

bool FakePlatform::MakeContextCurrent(bool current) {
    return Step(current ? "MakeContextCurrent" : "MakeNoContextCurrent");
}

bool FakePlatform::PeekMessage(InputRecord& record) {
    if (messages.empty())
        return false;
    record = messages.front();
    messages.pop_front();
    return true;
}

bool FakePlatform::QueryPerformanceFrequency(int64_t& f) {
    f = 1000000;
    return counterWorks;
}

bool FakePlatform::QueryPerformanceCounter(int64_t& c) {
    // At the fixed frequency of 1000000 one count is one microsecond, so nowMicros needs no
    // conversion.
    c = nowMicros;
    return counterWorks;
}

void FakePlatform::Sleep(unsigned ms) {
    sleeps.push_back(ms);
    nowMicros += static_cast<int64_t>(ms) * 1000;
}

const FramebufferCalls* FakePlatform::GetFramebufferCalls() const {
    // Loading waits for a current context; until then callers get null, and a later call tries
    // again.
    if (!m_framebufferCalls.IsLoaded() && SDL_GL_GetCurrentContext() != nullptr)
        m_framebufferCalls.Load();
    return m_framebufferCalls.IsLoaded() ? &m_framebufferCalls : nullptr;
}

/*
 * Divides the ticks between Reset and Elapsed by the counter's frequency to get seconds; Reset
 * must come first, as the constructor reads only the frequency.
 */
#include "core/FrameTimer.h"

#include "platform/Platform.h"

#include <chrono>

FrameTimer::FrameTimer(Platform* platform) : m_platform(platform) {
    int64_t frequency = 0;
    // Left at 0 otherwise, which sends both Reset and Elapsed to the wall clock.
    if (m_platform->QueryPerformanceFrequency(frequency) && frequency > 0)
        m_frequency = static_cast<double>(frequency);
}

void FrameTimer::Reset() {
    if (m_frequency <= 0.0 || !m_platform->QueryPerformanceCounter(m_lastCounter))
        m_fallbackStart = m_platform->WallClockSeconds();
}

double FrameTimer::Elapsed() const {
    int64_t now = 0;
    if (m_frequency > 0.0 && m_platform->QueryPerformanceCounter(now))
        return static_cast<double>(now - m_lastCounter) / m_frequency;
    return m_platform->WallClockSeconds() - m_fallbackStart;
}

double FrameTimer::Now() {
    using namespace std::chrono;
    // 1234567 ms becomes 1234 + 0.567 seconds.
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<double>(ms / 1000) + static_cast<double>(ms % 1000) / 1000.0;
}

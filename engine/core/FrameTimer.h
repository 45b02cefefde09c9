#pragma once
#include <cstdint>

class Platform;

// A stopwatch in seconds on the platform's high-resolution counter, with the
// wall clock as the fallback when the counter cannot be read.
class FrameTimer {
public:
    explicit FrameTimer(Platform* platform);

    void Reset();
    double Elapsed() const;
    // Wall-clock seconds since the epoch, to the millisecond.
    static double Now();

private:
    Platform* m_platform;
    double m_fallbackStart = 0.0;
    double m_frequency = 0.0;
    int64_t m_lastCounter = 0;
};

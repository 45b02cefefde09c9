#pragma once
// A record of every frame shown, for measuring the game as it runs: one line
// per frame with its number, the wall time since the log was opened, and
// the wall time and process CPU time (every thread's, the rasteriser's too)
// the frame took since the one before. The first frame's CPU counts from the
// start of the process, so its line says what starting cost; the line after
// it says the process's peak memory by then ("# peak-memory-kb: N").
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

class FrameLog {
public:
    // Starts a new log at path; false when it cannot be written.
    bool Open(const std::string& path);
    bool IsOpen() const { return m_out.is_open(); }
    // A frame has just been shown.
    void FrameShown();
    // What that frame showed, as a line "# screens: ..." whenever it differs
    // from the frame before.
    void ScreensShown(const std::string& names);

private:
    using Clock = std::chrono::steady_clock;
    std::ofstream m_out;
    Clock::time_point m_opened{}, m_lastFrame{};
    std::clock_t m_lastCpu = 0;
    long m_frames = 0;
    std::string m_screens;
    bool m_screensTold = false;
};

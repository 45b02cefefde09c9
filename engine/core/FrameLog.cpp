/*
 * Writes the log as text, flushing after each line so that it survives a sudden end. Each frame is
 * timed against marks left by the frame before, or by Open for the first one. Until Open has
 * opened a file, the other calls do nothing.
 */
#include "core/FrameLog.h"

#include "platform/ProcessMemory.h"

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

bool FrameLog::Open(const std::string& path) {
    m_out.open(path, std::ios::out | std::ios::trunc);
    if (!m_out)
        return false;
    m_opened = m_lastFrame = Clock::now();
    m_lastCpu = 0; // the first frame counts from the start of the process
    m_frames = 0;
    // Makes the new log state its screens even when the names equal those last written to an
    // earlier one.
    m_screensTold = false;
    m_out << "# frame  since-start-ms  frame-ms  frame-cpu-ms\n";
    return static_cast<bool>(m_out.flush());
}

void FrameLog::FrameShown() {
    if (!m_out.is_open())
        return;
    const Clock::time_point now = Clock::now();
    const std::clock_t cpu = std::clock();
    // Clock ticks become milliseconds: ticks / CLOCKS_PER_SEC is seconds.
    const double cpuMs = 1000.0 * static_cast<double>(cpu - m_lastCpu) / CLOCKS_PER_SEC;
    m_out << ++m_frames << ' ' << Milliseconds(now - m_opened) << ' '
          << Milliseconds(now - m_lastFrame) << ' ' << cpuMs << std::endl; // kept if killed
    if (m_frames == 1)
        m_out << "# peak-memory-kb: " << PeakResidentKilobytes() << std::endl;
    m_lastFrame = now;
    m_lastCpu = cpu;
}

void FrameLog::ScreensShown(const std::string& names) {
    if (!m_out.is_open() || (m_screensTold && names == m_screens))
        return;
    m_screens = names;
    m_screensTold = true;
    m_out << "# screens: " << names << std::endl;
}

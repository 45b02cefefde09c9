#pragma once
// One run of zandrel-solve on a built-in puzzle: a beam search from both
// ends for a short solution, the shortener on what it found, then the exact
// search, told to look only for something shorter; then the report.
#include "Layout.h"
#include "SolveLimits.h"
#include "SolveOptions.h"
#include "SolveResult.h"
#include "WheelMove.h"

#include <ostream>
#include <vector>

class SolveRun {
public:
    SolveRun(const SolveOptions& options, std::ostream& out, std::ostream& progress);

    // 0 when a solution was found, 1 when none was.
    int Run();

private:
    std::vector<WheelMove> Beam() const;
    std::vector<WheelMove> Shorten(const std::vector<WheelMove>& moves) const;
    SolveResult Exact(int shorterThan) const;
    void Report(const std::vector<WheelMove>& moves, bool proven, const SolveResult& exact,
                double seconds) const;
    SolveLimits Limits() const;
    void Say(const std::string& line) const;

    SolveOptions m_options;
    std::ostream& m_out;
    std::ostream& m_progress;
    Layout m_start, m_goal;
};

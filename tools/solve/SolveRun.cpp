/*
 * Solves one puzzle in stages, each feeding the next, and writes the outcome to the output stream.
 * Run reads both layouts first, since the searches start from them. The length of the best
 * solution found by the beam search and the shortener becomes the bound for the exact search,
 * which then has only to find something shorter or rule it out. Progress lines go to a stream of
 * their own, so the results stay apart from them.
 */
#include "SolveRun.h"

#include "BeamSearch.h"
#include "PathShortener.h"
#include "PuzzleTable.h"
#include "ShortestSolver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

// Turns a path around: moves a, b, c from goal to start become the inverses of c, b, a, which lead
// from start to goal. Both the order and each move must be reversed.
std::vector<WheelMove> Undone(const std::vector<WheelMove>& moves, int rings, int segments) {
    std::vector<WheelMove> undone;
    for (auto it = moves.rbegin(); it != moves.rend(); ++it)
        undone.push_back(it->Inverse(rings, segments));
    return undone;
}

} // namespace

SolveRun::SolveRun(const SolveOptions& options, std::ostream& out, std::ostream& progress)
    : m_options(options), m_out(out), m_progress(progress) {}

int SolveRun::Run() {
    if (m_options.index >= PuzzleTable::Count()) {
        m_out << "no puzzle " << m_options.index << ": the indices run from 0 to "
              << PuzzleTable::Count() - 1 << "\n";
        return 1;
    }
    const auto began = std::chrono::steady_clock::now();
    const PuzzleRecord& puzzle = PuzzleTable::Get(m_options.index);
    Layout::Parse(puzzle.start, puzzle.rings, puzzle.segments, m_start);
    Layout::Parse(puzzle.goal, puzzle.rings, puzzle.segments, m_goal);
    m_out << "puzzle " << m_options.index << ": " << puzzle.rings << " rings x " << puzzle.segments
          << " segments, the designer's figure " << puzzle.statedMoves << " moves\n";
    // No path from the beam search passes through the shortener as an empty list, and shorterThan
    // is then -1, meaning no bound.
    std::vector<WheelMove> best = Shorten(Beam());
    const int shorterThan = best.empty() ? -1 : static_cast<int>(best.size());
    const SolveResult exact = Exact(shorterThan);
    if (exact.outcome == SolveResult::Solved)
        best = exact.moves;
    // There are two ways to a proof. Either the exact search found a solution itself, or it ruled
    // out everything below a known one: with 22 moves in hand, nothing within 21 makes 22 minimal.
    // Without a known solution, NoneWithin proves nothing about best.
    const bool proven = exact.outcome == SolveResult::Solved ||
                        (exact.outcome == SolveResult::NoneWithin && shorterThan >= 0);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
    Report(best, proven, exact, spent.count());
    // An empty list can still be a success: when start and goal are equal, no moves are needed,
    // and proven covers that case.
    return proven || !best.empty() ? 0 : 1;
}

std::vector<WheelMove> SolveRun::Beam() const {
    if (m_options.beamWidth <= 0)
        return {};
    const auto began = std::chrono::steady_clock::now();
    const auto width = static_cast<std::size_t>(m_options.beamWidth);
    std::vector<WheelMove> forward = BeamSearch(m_start, m_goal).Run(width, 60, 0.0);
    // The second search runs from goal to start, so its path has to be undone before the two can
    // be compared.
    const std::vector<WheelMove> backward = Undone(BeamSearch(m_goal, m_start).Run(width, 60, 0.0),
                                                   m_start.Rings(), m_start.Segments());
    // The shorter path wins and a tie keeps the forward one. An empty list means that nothing was
    // found, so it must not count as the shortest.
    if (forward.empty() || (!backward.empty() && backward.size() < forward.size()))
        forward = backward;
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
    m_out << "beam search, width " << width << ": "
          << (forward.empty() ? "nothing found" : std::to_string(forward.size()) + " moves") << " ("
          << Seconds(spent.count()) << ")\n";
    return forward;
}

std::vector<WheelMove> SolveRun::Shorten(const std::vector<WheelMove>& moves) const {
    // A window of 1 is treated like 0: the moves come back unchanged.
    if (moves.empty() || m_options.window < 2)
        return moves;
    const auto began = std::chrono::steady_clock::now();
    SolveLimits limits = Limits();
    // The shortener gets a limit of 60 seconds in place of the one for the exact search, and
    // reports no progress. The memory limit from the options still holds.
    limits.seconds = 60.0;
    limits.progress = nullptr;
    const std::vector<WheelMove> shorter =
        PathShortener(m_start, limits).Shorten(moves, m_options.window);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
    m_out << "shortened, stretches of up to " << m_options.window << " moves: " << shorter.size()
          << " moves (" << Seconds(spent.count()) << ")\n";
    return shorter;
}

SolveResult SolveRun::Exact(int shorterThan) const {
    SolveLimits limits = Limits();
    // The limit is inclusive, hence the minus one: a known solution of 22 moves leaves lengths up
    // to 21 to search.
    if (shorterThan >= 0)
        limits.maxLength = shorterThan - 1;
    m_out << "exact search"
          << (shorterThan >= 0 ? " for fewer than " + std::to_string(shorterThan) + " moves" : "")
          << "\n";
    // The search can take long, so the lines written so far are pushed out before it starts.
    m_out.flush();
    return ShortestSolver(m_start, m_goal, limits).Run();
}

void SolveRun::Report(const std::vector<WheelMove>& moves, bool proven, const SolveResult& exact,
                      double seconds) const {
    if (exact.outcome == SolveResult::Unsolvable)
        m_out << "unsolvable: the start and the goal hold different colours\n";
    else if (exact.outcome == SolveResult::Unsupported)
        m_out << "too large for the exact search\n";
    if (exact.tableFull)
        m_out << "memory limit reached: the exact search went on depth-first from the layers "
                 "it had stored\n";
    // An empty list is a failure only if start and goal differ; otherwise it is reported below as
    // a solution of 0 moves.
    if (moves.empty() && m_start != m_goal) {
        m_out << "no solution found (none shorter than " << exact.lowerBound << " moves)\n";
        return;
    }
    m_out << "moves: " << WheelMove::FormatList(moves) << "\n";
    m_out << "count: " << moves.size() << "\n";
    if (proven)
        m_out << "proven minimal: yes\n";
    else
        m_out << "proven minimal: no (no solution has fewer than " << exact.lowerBound
              << " moves; the exact search "
              << (exact.outcome == SolveResult::OutOfTime ? "ran out of time" : "could not finish")
              << ")\n";
    m_out << "time: " << Seconds(seconds) << "\n";
}

SolveLimits SolveRun::Limits() const {
    SolveLimits limits;
    limits.seconds = m_options.seconds;
    // One GiB is 2^30 bytes, so 6 gives 6442450944. The product is taken in floating point so that
    // fractions such as 0.5 work.
    limits.bytes = static_cast<std::size_t>(m_options.gib * double(std::size_t{1} << 30));
    // The callback holds this object's pointer, so the limits must not be used after the SolveRun
    // is gone. When quiet, it stays unset.
    if (!m_options.quiet)
        limits.progress = [this](const std::string& line) { Say(line); };
    return limits;
}

void SolveRun::Say(const std::string& line) const {
    m_progress << "  " << line << "\n";
    m_progress.flush();
}

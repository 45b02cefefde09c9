/*
 * Searches level by level from the start wheel, cutting each level down to the best few wheels.
 * Run alternates Widen, which scores the moves from the current beam, with Narrow, which picks the
 * next beam and records how each wheel was reached. When a candidate scores 0, Trace follows those
 * records back to the start to give the moves.
 */
#include "BeamSearch.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

BeamSearch::BeamSearch(const Layout& start, const Layout& goal)
    : m_codec(start, goal), m_start(m_codec.Pack(start)), m_goal(m_codec.Pack(goal)),
      m_ringCounts(static_cast<std::size_t>(m_codec.Rings() * m_codec.Colours())),
      m_segmentCounts(static_cast<std::size_t>(m_codec.Segments() * m_codec.Colours())) {
    const int colours = m_codec.Colours();
    for (int r = 0; r < m_codec.Rings(); ++r)
        for (int s = 0; s < m_codec.Segments(); ++s) {
            const int c = m_codec.CodeAt(m_goal, r, s);
            ++m_ringCounts[r * colours + c];
            ++m_segmentCounts[s * colours + c];
        }
}

std::vector<WheelMove> BeamSearch::Run(std::size_t width, int maxMoves, double seconds) const {
    // An empty result also stands for a start that is already the goal or a wheel that cannot be
    // searched. The two size limits keep Score's fixed arrays from overflowing.
    if (!m_codec.Fits() || !m_codec.SameColours() || m_codec.Colours() > kMaxColours ||
        m_codec.Segments() > kMaxSegments || m_start == m_goal)
        return {};
    const auto began = std::chrono::steady_clock::now();
    std::vector<PackedWheel> beam{m_start};
    std::vector<std::vector<Step>> steps;
    std::unordered_set<std::uint64_t> seen{Print(m_start)};
    std::vector<Candidate> candidates;
    for (int depth = 0; depth < maxMoves && !beam.empty(); ++depth) {
        Widen(beam, candidates);
        // Looked for before Narrow, so the goal is not lost to the width or to a print already
        // seen. The winning move is not in steps yet and is added after the traced ones.
        for (const Candidate& c : candidates)
            if (c.score == 0) {
                std::vector<WheelMove> moves = Trace(steps, c.parent);
                moves.push_back(m_codec.Moves()[c.move]);
                return moves;
            }
        steps.emplace_back();
        Narrow(candidates, width, beam, steps.back(), seen);
        // The clock is read once per level, so a run can pass its limit by the time one level
        // takes.
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
        if (seconds > 0.0 && spent.count() > seconds)
            break;
    }
    return {};
}

void BeamSearch::Widen(const std::vector<PackedWheel>& beam, std::vector<Candidate>& out) const {
    out.clear();
    const std::vector<WheelMove>& moves = m_codec.Moves();
    for (std::size_t i = 0; i < beam.size(); ++i)
        for (std::size_t m = 0; m < moves.size(); ++m) {
            PackedWheel next = beam[i];
            m_codec.Apply(moves[m], next);
            if (m_codec.Same(next, beam[i]))
                continue;
            // The wheel itself is not kept; Narrow makes it again from parent and move if it is
            // chosen.
            out.push_back({Score(next), Print(next), static_cast<std::uint32_t>(i),
                           static_cast<std::uint32_t>(m)});
        }
}

void BeamSearch::Narrow(std::vector<Candidate>& candidates, std::size_t width,
                        std::vector<PackedWheel>& beam, std::vector<Step>& steps,
                        std::unordered_set<std::uint64_t>& seen) const {
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.score != b.score ? a.score < b.score : a.print < b.print;
    });
    std::vector<PackedWheel> next;
    for (std::size_t i = 0; i < candidates.size() && next.size() < width; ++i) {
        const Candidate& c = candidates[i];
        // Wheels cut off by the width are not marked as seen and may come back later. Two wheels
        // with the same print count as one, which can lose a path but not give a wrong one.
        if (!seen.insert(c.print).second)
            continue;
        PackedWheel wheel = beam[c.parent];
        m_codec.Apply(m_codec.Moves()[c.move], wheel);
        steps.push_back({c.parent, c.move});
        next.push_back(wheel);
    }
    // Swapped only now, because the loop still reads parents from the old beam.
    beam.swap(next);
}

std::vector<WheelMove> BeamSearch::Trace(const std::vector<std::vector<Step>>& steps,
                                         std::uint32_t index) const {
    std::vector<WheelMove> moves;
    // steps[d][i] tells how wheel i of the beam after level d was made, and its parent is an index
    // into the beam before, so the chain runs from the last level down.
    for (auto depth = steps.size(); depth-- > 0;) {
        const Step& step = steps[depth][index];
        moves.push_back(m_codec.Moves()[step.move]);
        index = step.parent;
    }
    std::reverse(moves.begin(), moves.end());
    return moves;
}

int BeamSearch::Score(const PackedWheel& wheel) const {
    const int rings = m_codec.Rings(), segments = m_codec.Segments(), colours = m_codec.Colours();
    int counts[kMaxSegments * kMaxColours] = {};
    int ringSum = 0, ringMost = 0, wrong = 0;
    for (int r = 0; r < rings; ++r) {
        int ring[kMaxColours] = {};
        for (int s = 0; s < segments; ++s) {
            const int c = m_codec.CodeAt(wheel, r, s);
            ++ring[c];
            ++counts[s * colours + c];
            wrong += c != m_codec.CodeAt(m_goal, r, s);
        }
        int surplus = 0;
        for (int c = 0; c < colours; ++c)
            surplus += std::max(0, ring[c] - m_ringCounts[r * colours + c]);
        ringSum += surplus;
        ringMost = std::max(ringMost, surplus);
    }
    int segmentSum = 0, segmentMost = 0;
    for (int s = 0; s < segments; ++s) {
        int surplus = 0;
        for (int c = 0; c < colours; ++c)
            surplus += std::max(0, counts[s * colours + c] - m_segmentCounts[s * colours + c]);
        segmentSum += surplus;
        segmentMost = std::max(segmentMost, surplus);
    }
    // For the goal 11/22, the wheel 12/21 has one surplus cell in each ring, none in the segments
    // and two wrong cells: 4 * (1 + 0) + 2 + 0 + 2 = 8.
    return 4 * (ringMost + segmentMost) + ringSum + segmentSum + wrong;
}

std::uint64_t BeamSearch::Print(const PackedWheel& wheel) {
    std::uint64_t h = 0x9e3779b97f4a7c15u;
    for (std::uint64_t lane : wheel.lanes) {
        h = (h ^ lane) * 0xbf58476d1ce4e5b9u;
        h ^= h >> 31;
    }
    return h;
}

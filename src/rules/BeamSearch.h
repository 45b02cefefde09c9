#pragma once
// Looks for a short solution quickly, proving nothing: from the start it
// keeps, move after move, only the `width` new wheels that look closest to
// the goal, until one of them is the goal. For the puzzles too large for
// ShortestSolver to prove within reason; PathShortener then tightens what it
// finds.
#include "Layout.h"
#include "PackedWheel.h"
#include "WheelCodec.h"
#include "WheelMove.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

class BeamSearch {
public:
    BeamSearch(const Layout& start, const Layout& goal);

    // The solution found, or none within maxMoves moves or the seconds
    // (0: no limit).
    std::vector<WheelMove> Run(std::size_t width, int maxMoves, double seconds) const;

private:
    static constexpr int kMaxColours = 16, kMaxSegments = 64;
    struct Candidate {
        int score;
        std::uint64_t print;
        std::uint32_t parent;
        std::uint32_t move;
    };
    struct Step {
        std::uint32_t parent;
        std::uint32_t move;
    };

    // How far the wheel looks from the goal: the colours each ring and each
    // segment holds beyond its goal's (the bigger of them weigh most) and the
    // cells of the wrong colour. 0 only for the goal.
    int Score(const PackedWheel& wheel) const;
    static std::uint64_t Print(const PackedWheel& wheel);
    void Widen(const std::vector<PackedWheel>& beam, std::vector<Candidate>& out) const;
    // Keeps the best `width` new candidates as the next beam.
    void Narrow(std::vector<Candidate>& candidates, std::size_t width,
                std::vector<PackedWheel>& beam, std::vector<Step>& steps,
                std::unordered_set<std::uint64_t>& seen) const;
    // The moves to the beam's wheel `index` after all the steps.
    std::vector<WheelMove> Trace(const std::vector<std::vector<Step>>& steps,
                                 std::uint32_t index) const;

    WheelCodec m_codec;
    PackedWheel m_start, m_goal;
    std::vector<int> m_ringCounts, m_segmentCounts; // goal's [line x colours]
};

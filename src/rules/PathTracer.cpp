/*
 * Walks from a wheel to a side's origin by trying each move and looking the result up in the
 * table. No parent links are needed: the stored depths alone show which neighbour is closer. The
 * given wheel must carry a depth for the side asked about.
 */
#include "PathTracer.h"

#include <algorithm>
#include <stdexcept>

int PathTracer::Depth(const PackedWheel& wheel, StateTable::Side side) const {
    std::uint64_t key[WheelCodec::kMaxKeyWords];
    m_codec.ToKey(wheel, key);
    return StateTable::Depth(m_table.Find(key), side);
}

WheelMove PathTracer::StepCloser(PackedWheel& wheel, StateTable::Side side) const {
    const int depth = Depth(wheel, side);
    for (const WheelMove& move : m_codec.Moves()) {
        PackedWheel next = wheel;
        m_codec.Apply(move, next);
        if (Depth(next, side) == depth - 1) {
            wheel = next;
            return move;
        }
    }
    throw std::logic_error("a wheel in the table has no neighbour one step closer");
}

std::vector<WheelMove> PathTracer::FromStart(PackedWheel wheel) const {
    std::vector<WheelMove> moves;
    while (Depth(wheel, StateTable::FromStart) > 0)
        moves.push_back(
            StepCloser(wheel, StateTable::FromStart).Inverse(m_codec.Rings(), m_codec.Segments()));
    // The walk runs backwards: steps a, then b, down to the start were stored as a's inverse, b's
    // inverse, and playing forward needs b's inverse first.
    std::reverse(moves.begin(), moves.end());
    return moves;
}

std::vector<WheelMove> PathTracer::ToGoal(PackedWheel wheel) const {
    std::vector<WheelMove> moves;
    while (Depth(wheel, StateTable::FromGoal) > 0)
        moves.push_back(StepCloser(wheel, StateTable::FromGoal));
    return moves;
}

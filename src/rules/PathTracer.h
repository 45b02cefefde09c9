#pragma once
// Reads a path back out of a two-sided search's table: from a wheel whose
// distance from the start (or the goal) is known, each step goes to a
// neighbour one closer, until the start (or the goal) is reached.
#include "PackedWheel.h"
#include "StateTable.h"
#include "WheelCodec.h"
#include "WheelMove.h"

#include <vector>

class PathTracer {
public:
    PathTracer(const WheelCodec& codec, const StateTable& table) : m_codec(codec), m_table(table) {}

    // The moves that lead from the start to the wheel.
    std::vector<WheelMove> FromStart(PackedWheel wheel) const;
    // The moves that lead from the wheel to the goal.
    std::vector<WheelMove> ToGoal(PackedWheel wheel) const;

private:
    int Depth(const PackedWheel& wheel, StateTable::Side side) const;
    // Plays the move into `wheel` that brings it one step closer to the side's
    // origin; returns it.
    WheelMove StepCloser(PackedWheel& wheel, StateTable::Side side) const;

    const WheelCodec& m_codec;
    const StateTable& m_table;
};

// After a drag the ring or segment glides to the nearest notch. A move that
// makes no match (where every move must) glides back instead; when the glide
// ends the blocks change cells and the picture is back at rest.
#include "GridShift.h"
#include "Wheel.h"
#include "WheelOwner.h"

#include <cassert>
#include <cmath>
#include <cstring>

namespace {

// Moves value toward target by step; true once it is there.
bool Approach(float& value, float target, float step) {
    if (value == target)
        return true;
    if (std::fabs(target - value) <= step) {
        value = target;
        return true;
    }
    value += target > value ? step : -step;
    return false;
}

} // namespace

bool Wheel::BeginSnap(bool refused) {
    m_snapSlow = refused;
    if (m_dragMode == DRAGMODE_RING) {
        m_snapState = SNAP_RING;
        m_snapRing = m_dragRing;
        const float notch = 360.0f / static_cast<float>(m_numSegments);
        int k = static_cast<int>(m_ringAngle[m_snapRing] / notch + 0.5f);
        while (k >= m_numSegments)
            k -= m_numSegments;
        m_snapToNotch = k;
        m_snapTargetAngle = static_cast<float>(k) * notch;
        if (k == 0 && m_ringAngle[m_snapRing] > 180.0f)
            m_snapTargetAngle = 360.0f;
    } else if (m_dragMode == DRAGMODE_SEGMENT) {
        m_snapState = SNAP_SEGMENT;
        m_snapSeg = m_dragSeg;
        float& offset = m_segOffset[m_snapSeg];
        int k = static_cast<int>(std::fabs(offset / m_ringWidth) + 0.5f);
        while (k >= m_numRings) {
            const float wrap = static_cast<float>(m_numRings) * m_ringWidth;
            offset += offset >= 0.0f ? -wrap : wrap;
            k -= m_numRings;
        }
        if (offset < 0.0f)
            k = -k;
        m_snapToNotch = k;
        m_snapTargetOffset = static_cast<float>(k) * m_ringWidth;
    } else {
        return false;
    }
    const bool stands = m_allowAnyMove || AcceptsPlannedShift();
    if (!stands) {
        m_snapToNotch = 0;
        m_snapTargetOffset = 0.0f;
        m_snapTargetAngle =
            m_snapState == SNAP_RING && m_ringAngle[m_snapRing] > 180.0f ? 360.0f : 0.0f;
    }
    if (stands && !refused && m_snapToNotch != 0)
        CountMove();
    return true;
}

// Tries the planned shift on the scratch grid: does it make a match?
bool Wheel::AcceptsPlannedShift() {
    std::memcpy(m_scratch, m_cells, sizeof m_scratch);
    ApplySnapShift(m_scratch);
    return !FindMatchGroups(m_scratch, m_numRings, m_numSegments, m_minMatch).empty();
}

void Wheel::CountMove() {
    OnMoveCounted();
    ++m_moves;
    if (m_owner)
        m_owner->SetMoves(m_moves);
}

bool Wheel::SnapUpdate(float dt) {
    bool done = false;
    if (m_snapState == SNAP_SEGMENT) {
        assert(m_snapSeg != -1);
        const float speed = m_snapSlow ? m_segSnapSpeedSlow : m_segSnapSpeed;
        done = Approach(m_segOffset[m_snapSeg], m_snapTargetOffset, speed * dt);
        if (m_slideThroughCentre) {
            const int opposite = (m_snapSeg + m_numSegments / 2) % m_numSegments;
            m_segOffset[opposite] = -m_segOffset[m_snapSeg];
        }
    } else if (m_snapState == SNAP_RING) {
        const float speed = m_snapSlow ? m_ringSnapSpeedSlow : m_ringSnapSpeed;
        done = Approach(m_ringAngle[m_snapRing], m_snapTargetAngle, speed * dt);
    } else {
        return false;
    }
    if (!done)
        return false;
    ApplySnapShift(m_cells);
    m_lastSnapState = m_snapState;
    m_lastSnapRing = m_snapRing;
    m_lastSnapSeg = m_snapSeg;
    m_snapState = SNAP_NONE;
    m_snapToNotch = m_snapRing = m_snapSeg = -1;
    for (int i = 0; i < kMaxGridSide; ++i) {
        m_ringAngle[i] = 0.0f;
        m_segOffset[i] = 0.0f;
    }
    return true;
}

void Wheel::ApplySnapShift(CellGrid& grid) {
    assert(m_snapState != SNAP_NONE);
    if (m_snapState == SNAP_RING)
        RingShift(m_snapToNotch, m_snapRing, m_numSegments, grid);
    else
        SegmentShift(m_slideThroughCentre, m_snapToNotch, m_snapSeg, m_numSegments, m_numRings,
                     grid);
}

// The block at segment s ends at segment (s - k) mod n, where the turned
// ring showed it.
void Wheel::RingShift(int snapToNotch, int snapRing, int n, CellGrid& grid) {
    assert(snapToNotch != -1);
    assert(snapRing != -1);
    GridShift::TurnRing(snapToNotch, snapRing, n, grid);
}

void Wheel::SegmentShift(bool through, int snapToNotch, int snapSeg, int n, int rings,
                         CellGrid& grid) {
    assert(snapSeg != -1);
    GridShift::SlideSegment(through, snapToNotch, snapSeg, n, rings, grid);
}

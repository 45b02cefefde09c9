// Falling and refilling: blocks outward of a gap fall inward one ring at a
// time, speeding up, and new blocks enter over the rim.
#include "PieChunk.h"
#include "Wheel.h"

#include <algorithm>

void Wheel::MarkFalling() {
    for (int s = 0; s < m_numSegments; ++s)
        for (int r = m_numRings - 1; r >= 1; --r) {
            if (m_cells[r][s] == nullptr)
                continue;
            for (int below = r - 1; below >= 0; --below)
                if (m_cells[below][s] == nullptr) {
                    m_moving = true;
                    return;
                }
        }
}

// While a ring is dragged or snapping, no block enters or leaves it.
bool Wheel::LandsHeldByDrag(int ring) const {
    int held = -1;
    if (m_dragState == DRAG_ACTIVE && m_dragMode == DRAGMODE_RING)
        held = m_dragRing;
    else if (m_snapState == SNAP_RING)
        held = m_snapRing;
    return held >= 0 && (ring == held || ring == held + 1);
}

bool Wheel::FallStep(float dt) {
    bool settled = true, landed = false;
    for (int r = 0; r < m_numRings; ++r)
        for (int s = 0; s < m_numSegments; ++s) {
            PieChunk* block = m_cells[r][s];
            const bool gapBelow = r >= 1 && m_cells[r - 1][s] == nullptr;
            if (m_fallOffset[r][s] == 0.0f && !(block != nullptr && gapBelow))
                continue;
            float& speed = m_fallSpeed[r][s];
            float& offset = m_fallOffset[r][s];
            speed = std::min(speed + m_fallAccel * dt, m_maxFallSpeed);
            if (block != nullptr)
                block->MarkFallen(m_clock, ++m_fallSteps);
            offset -= speed * dt;
            if (offset > 0.0f) {
                settled = false;
                continue;
            }
            if (gapBelow && !LandsHeldByDrag(r)) {
                settled = false;
                m_cells[r - 1][s] = block;
                m_fallOffset[r - 1][s] = offset + m_ringWidth;
                m_fallSpeed[r - 1][s] = speed;
                m_cells[r][s] = nullptr;
                offset = speed = 0.0f;
                continue;
            }
            if (gapBelow)
                settled = false; // waits for the ring to be let go
            offset = speed = 0.0f;
            landed = true;
        }
    if (!settled)
        return false;
    m_moving = false;
    return landed;
}

// Dealing blocks: a new wheel is filled so that no block touches another of
// its colour (so nothing is matched before the player moves), and a
// wheel-wide refill may be dealt ahead and handed out over the rim.
#include "PieChunk.h"
#include "Wheel.h"

namespace {

// Tries for one cell before the fill rule gives way.
constexpr int kTriesPerCell = 100;

} // namespace

bool Wheel::HasNeighbourOfColour(int ring, int seg, int colour) const {
    const int n = m_numSegments;
    const PieChunk* neighbours[4] = {
        ring > 0 ? m_cells[ring - 1][seg] : nullptr,
        ring + 1 < m_numRings ? m_cells[ring + 1][seg] : nullptr,
        m_cells[ring][(seg + n - 1) % n],
        m_cells[ring][(seg + 1) % n],
    };
    for (const PieChunk* block : neighbours)
        if (block != nullptr && block->m_colour == colour)
            return true;
    return false;
}

PieChunk* Wheel::DealBlock(int ring, int seg, bool refill) {
    for (int tries = 1;; ++tries) {
        PieChunk* block = refill ? CreateRefillBlock() : CreateBlock();
        if (tries >= kTriesPerCell || !HasNeighbourOfColour(ring, seg, block->m_colour))
            return block;
        delete block;
    }
}

void Wheel::FillWheel() {
    DeleteBlocks();
    for (int r = 0; r < m_numRings; ++r)
        for (int s = 0; s < m_numSegments; ++s)
            m_cells[r][s] = DealBlock(r, s, false);
    m_filled = true;
}

void Wheel::DealWheelRefill() {}

void Wheel::RefillOuterRing() {
    const int outer = m_numRings - 1;
    if (outer < 0)
        return;
    if (m_wheelRefillDue) {
        if (!m_pending.empty())
            return; // the wheel-wide clear is still going on
        m_wheelRefillDue = false;
        DealWheelRefill();
    }
    for (int s = 0; s < m_numSegments; ++s) {
        if (m_cells[outer][s] != nullptr)
            continue;
        std::deque<std::unique_ptr<PieChunk>>& dealt = m_dealtRefill[s];
        if (dealt.empty()) {
            m_cells[outer][s] = CreateRefillBlock();
        } else {
            m_cells[outer][s] = dealt.front().release();
            dealt.pop_front();
        }
        m_fallOffset[outer][s] = m_ringWidth;
        m_fallSpeed[outer][s] = outer > 0 ? m_fallSpeed[outer - 1][s] : 0.0f;
        m_moving = true;
    }
}

// Deals that can be played: a new wheel, and the wheel-wide refill after the
// magic essence or the arcade penalty, are dealt again until they offer at
// least one move, while the fill rule keeps any match from being ready-made.
#include "BWheel.h"

#include "PieChunk.h"

#include <cstring>

namespace {

// Deals tried before the last one is kept whatever it offers; a deal without
// a move comes about once in a few hundred, so this is never reached in play.
constexpr int kMaxDeals = 200;

} // namespace

bool BWheel::HasMove() {
    std::vector<Move> moves;
    FindMoves(moves);
    return !moves.empty();
}

bool BWheel::CountDeal(bool offersMove) {
    ++m_dealsDrawn;
    if (!offersMove)
        ++m_dealsWithoutMove;
    return offersMove;
}

void BWheel::RestoreSupply(const SupplyState& state) {
    m_pendingLocks = state.pendingLocks;
    m_seenTough = state.seenTough;
    m_lockTimer = state.lockTimer;
}

void BWheel::FillWheel() {
    const SupplyState before = SaveSupply();
    for (int deal = 1;; ++deal) {
        Wheel::FillWheel();
        if (deal >= kMaxDeals || CountDeal(HasMove()))
            return;
        RestoreSupply(before);
    }
}

// The blocks that outlived the clear (Tough ones) sink to the centre in their
// order, as they will when they fall; the new blocks are dealt around them on
// the wheel itself, so the supply's caps count them, then taken off again to
// enter over the rim, innermost first.
void BWheel::DealWheelRefill() {
    PieChunk* survivors[kMaxGridSide][kMaxGridSide];
    std::memcpy(survivors, m_cells, sizeof survivors);
    int kept[kMaxGridSide] = {};
    for (int s = 0; s < m_numSegments; ++s) {
        for (int r = 0; r < m_numRings; ++r) {
            m_cells[r][s] = nullptr;
            if (survivors[r][s] != nullptr)
                m_cells[kept[s]++][s] = survivors[r][s];
        }
    }
    const SupplyState before = SaveSupply();
    for (int deal = 1;; ++deal) {
        for (int r = 0; r < m_numRings; ++r)
            for (int s = 0; s < m_numSegments; ++s)
                if (r >= kept[s])
                    m_cells[r][s] = DealBlock(r, s, true);
        if (deal >= kMaxDeals || CountDeal(HasMove()))
            break;
        RestoreSupply(before);
        for (int s = 0; s < m_numSegments; ++s)
            for (int r = kept[s]; r < m_numRings; ++r) {
                delete m_cells[r][s];
                m_cells[r][s] = nullptr;
            }
    }
    for (int s = 0; s < m_numSegments; ++s)
        for (int r = kept[s]; r < m_numRings; ++r)
            m_dealtRefill[s].emplace_back(m_cells[r][s]);
    std::memcpy(m_cells, survivors, sizeof survivors);
}

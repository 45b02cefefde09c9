/*
 * Supplies the blocks, scores the groups and decides when play is over, on top of the general
 * wheel. The level's row in the table, plus an increment for each level that Extra counts, sets
 * the odds in CreateBlock, while CountBlocks holds the special blocks to their caps. FindMoves
 * feeds both the lost test and the hint, so the two agree on whether a move is left.
 */
#include "BWheel.h"

#include "PieChunk.h"
#include "ToughPieChunk.h"
#include "core/GameRandom.h"

#include <cstddef>

BWheel::BWheel(WheelOwner* owner, const LevelTable* levels) : Wheel(owner), m_levels(levels) {}

int BWheel::ScoreForGroup(const MatchGroup& group, int order) {
    const float levelFactor = 0.5f * static_cast<float>(m_level) + 0.5f;
    const float base = static_cast<float>(group.count) * 5.0f * levelFactor;
    if (group.IsExplosion())
        return static_cast<int>(base);
    // The fraction is dropped only after multiplying: three blocks at level 2 have a base of 22.5,
    // so combo plus order of 2 gives 45, while an explosion of that size gives 22.
    return static_cast<int>(static_cast<float>(m_combo + order) * base);
}

void BWheel::StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) {
    SetUp(6, 6, allowAnyMove, true, 1, slideThroughCentre, true, 3, score);
    DropInAll();
}

void BWheel::ComputeLevelTarget() {
    // The increment loses its fraction before it is multiplied: 10.5 over two extra levels would
    // add 20, not 21.
    m_levelTarget = static_cast<int>(m_levels->RowFor(m_level).goal) +
                    static_cast<int>(m_levels->increment.goal) * LevelTable::Extra(m_level);
}

BWheel::Census BWheel::CountBlocks() const {
    Census census;
    for (int r = 0; r < m_numRings; ++r)
        for (int s = 0; s < m_numSegments; ++s) {
            const PieChunk* block = m_cells[r][s];
            // Cells are still empty while a wheel is being dealt, so the census covers the blocks
            // placed so far.
            if (block == nullptr)
                continue;
            census.tough += block->m_tough;
            census.locked += block->m_locked;
            census.orange += block->m_colour == COLOUR_Orange;
            census.black += block->m_colour == COLOUR_Black;
        }
    return census;
}

// The level's mix: now and then a vine is scheduled, a Tough block or a rare
// colour arrives, each kept under its cap; otherwise an everyday colour.
PieChunk* BWheel::CreateBlock() {
    const LevelRow& row = m_levels->RowFor(m_level);
    const LevelRow& inc = m_levels->increment;
    const float k = static_cast<float>(LevelTable::Extra(m_level));
    const float vine = row.vine + k * inc.vine;
    const float tough = row.tough + k * inc.tough;
    const float orange = row.orange + k * inc.orange;
    const float black = row.black + k * inc.black;
    const Census census = CountBlocks();
    // One roll is compared with bands laid end to end. With vine 0.02 and tough 0.05, a roll of
    // 0.01 picks the vine and 0.04 the Tough block. A roll whose band is at its cap falls through
    // to an everyday colour, so the other odds do not rise.
    const float t = GameRandom::Unit();
    if (t < vine && m_pendingLocks + census.locked < row.vineCap) {
        // The vine is only scheduled and this block stays ordinary; counting pending vines with
        // the locked blocks keeps several from being scheduled past the cap. Whatever is
        // remembered here between blocks must also be in SupplyState, or discarded deals would
        // leave traces.
        ++m_pendingLocks;
        m_lockTimer = 20.0f * GameRandom::Unit();
        return new PieChunk(GameRandom::Below(7));
    }
    if (vine < t && t < vine + tough && census.tough < row.toughCap) {
        if (m_seenTough == 0)
            m_seenTough = 1;
        return new ToughPieChunk();
    }
    const float rare = vine + tough;
    if (rare < t && t < rare + orange && census.orange < row.orangeCap)
        return new PieChunk(COLOUR_Orange);
    if (rare + orange < t && t < rare + orange + black && census.black < row.blackCap)
        return new PieChunk(COLOUR_Black);
    return new PieChunk(GameRandom::Below(7));
}

PieChunk* BWheel::CreateRefillBlock() {
    // The qualified call bypasses any override of CreateBlock in a derived wheel.
    return BWheel::CreateBlock();
}

bool BWheel::IsGameLost() {
    std::vector<Move> moves;
    FindMoves(moves);
    return moves.empty() && m_magicCharges == 0;
}

bool BWheel::ShowHint() {
    if (m_dragState != DRAG_IDLE || m_snapState != SNAP_NONE || IsBusy())
        return false;
    std::vector<Move> moves;
    FindMoves(moves);
    if (moves.empty() && m_magicCharges <= 0)
        return false;
    m_hintTime = 0.0f;
    m_hintActive = true;
    m_hintDuration = 5.0f;
    m_hintFadeIn = 0.5f;
    // This is the time the fade starts, not its length: the hint is at half strength at 0.25 and
    // again at 4.75 seconds.
    m_hintFadeOut = 4.5f;
    m_hintOnButton = moves.empty();
    if (!m_hintOnButton)
        m_hintMove = moves[static_cast<size_t>(GameRandom::Below(static_cast<int>(moves.size())))];
    return true;
}

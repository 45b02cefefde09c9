// Vines and first-time announcements: a vine scheduled by the block supply
// grows on a random ordinary block once its timer runs out, and the first
// Tough block, vine, magic charge, Bomb and Super Bomb are each announced to
// the owner once.
#include "HelpTypes.h"
#include "LockPieChunk.h"
#include "SharedResources.h"
#include "Wheel.h"
#include "WheelFeedback.h"
#include "WheelOwner.h"
#include "core/GameRandom.h"

namespace {

constexpr int kVineTries = 500;

// Ordinary blocks of the everyday colours take vines.
bool TakesVine(const PieChunk* block) {
    return block != nullptr && !block->m_tough && !block->m_locked &&
           block->m_colour < COLOUR_Orange;
}

} // namespace

void Wheel::GrowVine() {
    if (m_pendingLocks <= 0 || m_lockTimer >= 0.0f)
        return;
    for (int i = 0; i < kVineTries; ++i) {
        const int r = GameRandom::Below(m_numRings);
        const int s = GameRandom::Below(m_numSegments);
        PieChunk* block = m_cells[r][s];
        if (!TakesVine(block))
            continue;
        m_cells[r][s] = new LockPieChunk(block->m_colour);
        delete block;
        // The vine may have taken the last move: the lost test runs again.
        m_recheckLost = true;
        break;
    }
    // A wheel with no block to take it spends the vine all the same.
    Feedback().PlaySound(SOUND_Creak, 1.0f, 1.0f);
    if (m_seenLock == 0)
        m_seenLock = 1;
    --m_pendingLocks;
    m_lockTimer = 20.0f * GameRandom::Unit();
}

void Wheel::AnnounceSpecialBlocks() {
    struct {
        int* flag;
        int helpType;
    } const order[] = {
        {&m_seenTough, HELP_TypeTough},         {&m_seenLock, HELP_TypeLock},
        {&m_seenMagic, HELP_TypeNukeButton},    {&m_seenBomb, HELP_TypeBomb},
        {&m_seenSuperBomb, HELP_TypeSuperBomb},
    };
    for (const auto& entry : order) {
        if (*entry.flag != 1)
            continue;
        if (m_owner)
            m_owner->ShowSpecialBlockHelp(entry.helpType);
        *entry.flag = 2;
        return;
    }
}

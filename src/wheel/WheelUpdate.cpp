// The wheel's frame: blocks animate, the drag or snap moves on, pending
// clears count down, blocks fall, matches are searched when something
// settled, the rim is refilled, and the end of a level or game is reported
// once everything is still.
#include "Wheel.h"

#include "ComfortOptions.h"
#include "PieChunk.h"
#include "WheelOwner.h"
#include "core/AppHost.h"

bool Wheel::IsGameHeld() const {
    const AppHost* host = GetHost();
    return !m_runWhilePaused && host != nullptr && host->IsPlayHeld();
}

void Wheel::Update(float dt) {
    SetParticleLimit(GetComfort().reducedMotion ? ComfortOptions::kCalmParticles : kMaxParticles);
    // The cell under the mouse decides what a press grabs; it is found here
    // as well as when drawing, so that play never depends on drawing.
    m_hoverCell = PointedCell();
    const AppHost* host = GetHost();
    if (host != nullptr && host->IsPaused())
        return;
    if (IsGameHeld()) {
        SetEffectsFrozen(true);
        return;
    }
    SetEffectsFrozen(false);
    m_clock += dt;
    UpdatePlay(dt);
    m_lockTimer -= dt;
    UpdateWatch(dt);
    if (IsAtRest() || m_lostLatched)
        ReportOutcome();
}

bool Wheel::AnimateBlocks(float dt) {
    bool changed = false;
    for (int r = 0; r < m_numRings; ++r)
        for (int s = 0; s < m_numSegments; ++s)
            if (m_cells[r][s] && m_cells[r][s]->Animate(dt, *this))
                changed = true;
    return changed;
}

// Step 1: motion, clearing, falling and refilling.
void Wheel::UpdatePlay(float dt) {
    if (m_lostLatched)
        return;
    bool changed = AnimateBlocks(dt);
    if (m_dragState == DRAG_ACTIVE && m_keyDrag) {
        KeyDragUpdate(dt);
    } else if (m_dragState == DRAG_ACTIVE) {
        DragUpdate(dt);
    } else if (m_dragState == DRAG_SNAPPING && SnapUpdate(dt)) {
        m_dragState = DRAG_IDLE;
        changed = true;
    }
    bool settled = false;
    if (ProcessPendingClears(dt) && m_moving) {
        m_fallDelay -= dt;
        if (m_fallDelay <= 0.0f) {
            m_fallDelay = 0.0f;
            settled = FallStep(dt);
        }
    }
    if ((changed || settled) && m_autoMatch)
        FindAndClearMatches();
    if (m_refill)
        RefillOuterRing();
    if (!m_moving)
        m_combo = 0;
}

// Step 3: while the player may move, the lost test runs once per settling.
void Wheel::UpdateWatch(float) {
    const bool still = m_dragState == DRAG_IDLE && m_snapState == SNAP_NONE;
    if (!still || m_gameState != WHEEL_PLAYING || IsBusy()) {
        m_recheckLost = true;
        return;
    }
    if (m_recheckLost) {
        m_recheckLost = false;
        if (IsGameLost()) {
            m_gameState = WHEEL_LOST;
            m_lostLatched = true;
        }
    }
    if (!m_lostLatched) {
        AnnounceSpecialBlocks();
        GrowVine();
    }
}

// Step 4: a finished level or a lost game is told to the owner once.
void Wheel::ReportOutcome() {
    if (m_gameState == WHEEL_LEVEL_DONE) {
        m_gameState = WHEEL_LEVEL_REPORTED;
        if (m_owner)
            m_owner->OnLevelComplete();
    } else if (m_gameState == WHEEL_LOST) {
        m_gameState = WHEEL_LOST_REPORTED;
        if (m_owner)
            m_owner->OnGameLost();
    }
}

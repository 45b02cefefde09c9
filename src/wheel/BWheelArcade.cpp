#include "BWheelArcade.h"

#include "WheelOwner.h"
#include "core/AppHost.h"

BWheelArcade::BWheelArcade(WheelOwner* owner) : BWheel(owner, &gArcadeLevels) {}

void BWheelArcade::StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) {
    BWheel::StartGame(allowAnyMove, slideThroughCentre, score);
    if (m_owner)
        m_owner->SetProgress(0.5f, true);
}

// The meter's size, its half-full start and its drain grow with the level;
// the drain is scaled to the meter's size against level 1's 600.
void BWheelArcade::ComputeLevelTarget() {
    const LevelRow& row = m_levels->RowFor(m_level);
    const float k = static_cast<float>(LevelTable::Extra(m_level));
    m_progressFull = row.goal + k * m_levels->increment.goal;
    m_progress = m_progressFull * 0.5f;
    m_drainRate = (row.drain + k * m_levels->increment.drain) * (m_progressFull / 600.0f);
}

// The meter drains only while the wheel's own clock runs: not while the
// window is paused, nor while a menu or a help page is over the game.
void BWheelArcade::Update(float dt) {
    Wheel::Update(dt);
    const AppHost* host = GetHost();
    if ((host != nullptr && host->IsPaused()) || IsGameHeld() || m_gameState != WHEEL_PLAYING)
        return;
    m_progress -= m_drainRate * dt;
    UpdateProgress(false);
    m_recheckLost = true;
}

void BWheelArcade::AddScore(int points) {
    m_progress += static_cast<float>(points);
    UpdateProgress(false);
}

void BWheelArcade::UpdateProgress(bool immediate) {
    if (m_owner)
        m_owner->SetProgress(m_progress / m_progressFull, immediate);
}

void BWheelArcade::CheckLevelComplete() {
    if (m_progress >= m_progressFull)
        m_gameState = WHEEL_LEVEL_DONE;
}

// Only an empty meter loses. With no move and no charge left, the player
// pays progress and the wheel is emptied (unscored) to refill from outside.
bool BWheelArcade::IsGameLost() {
    if (m_progress <= 0.0f)
        return true;
    if (!BWheel::IsGameLost())
        return false;
    if (m_owner)
        m_owner->ShowNoMoreMoves();
    m_progress -= static_cast<float>(m_level) * 100.0f;
    ClearAllRings(false);
    return false;
}

void BWheelArcade::ChargeHint() {
    m_progress -= static_cast<float>(m_level) * 30.0f;
}

/*
 * Counts down by frame time and, once below zero, sends up one sparkle and draws the next wait at
 * random.
 */
#include "BombFuse.h"

#include "PieChunk.h"
#include "Wheel.h"
#include "WheelFeedback.h"
#include "core/GameRandom.h"

void BombFuse::Tick(float dt, PieChunk& block, Wheel& w) {
    m_countdown -= dt;
    if (m_countdown >= 0.0f)
        return;
    w.Feedback().SpawnSparkle(block.m_glints[EffectRandom::Below(PieChunk::kGlints)], false);
    m_countdown = m_base + m_spread * EffectRandom::Unit();
}

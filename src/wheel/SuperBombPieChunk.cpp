/*
 * A bomb block that ticks its fuse on each Animate call and, when detonated, queues a blast across
 * every ring of its own segment and both neighbours.
 */
#include "SuperBombPieChunk.h"

#include "SharedResources.h"
#include "Wheel.h"

SuperBombPieChunk::SuperBombPieChunk(int colour) : PieChunk(colour) {
    m_overlayTexture = TEX_Bomb;
    m_jitter = 0.01f;
    for (BlockGlint& glint : m_glints)
        glint.ScaleMotion(60.0f, 10.0f);
}

bool SuperBombPieChunk::Animate(float dt, Wheel& w) {
    m_fuse.Tick(dt, *this, w);
    return false;
}

float SuperBombPieChunk::GetBrightness() const {
    return 0.8f;
}

void SuperBombPieChunk::Detonate(int, int seg, Wheel& w, const MatchGroupList& batch) {
    // For seg 0 the range is -1 to 1, passed on unwrapped.
    QueueBlast(w, batch, 0, w.m_numRings - 1, seg - 1, seg + 1);
}

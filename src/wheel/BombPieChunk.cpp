/*
 * A bomb is a plain block with an overlay, a shake, livelier glints and a fuse; its blast goes
 * through PieChunk::QueueBlast.
 */
#include "BombPieChunk.h"

#include "SharedResources.h"

BombPieChunk::BombPieChunk(int colour) : PieChunk(colour) {
    m_overlayTexture = TEX_Bomb;
    m_jitter = 0.002f;
    for (BlockGlint& glint : m_glints)
        glint.ScaleMotion(30.0f, 5.0f);
}

bool BombPieChunk::Animate(float dt, Wheel& w) {
    m_fuse.Tick(dt, *this, w);
    return false;
}

float BombPieChunk::GetBrightness() const {
    return 0.8f;
}

void BombPieChunk::Detonate(int ring, int seg, Wheel& w, const MatchGroupList& batch) {
    // Rings off the wheel are skipped, so from ring 0 at most five neighbours are hit.
    QueueBlast(w, batch, ring - 1, ring + 1, seg - 1, seg + 1);
}

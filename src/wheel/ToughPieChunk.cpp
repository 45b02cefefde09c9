/*
 * A block with three hit points whose texture rectangle moves to the next wear band on each hit,
 * and which shatters when cleared.
 */
#include "ToughPieChunk.h"

#include "SharedResources.h"
#include "Wheel.h"
#include "WheelFeedback.h"

namespace {

// The stages of CapTough.tga along v: outer edge, inner edge.
constexpr float kStages[3][2] = {
    {1.0f, 0.802734375f},
    {0.802734375f, 0.6015625f},
    {0.6015625f, 0.400390625f},
};

} // namespace

ToughPieChunk::ToughPieChunk() : PieChunk(COLOUR_Tough) {
    m_tough = true;
    m_hitPoints = 3;
    m_bodyTexture = TEX_CapTough;
    ShowStage();
}

void ToughPieChunk::ShowStage() {
    // Hits 0 and 1 pick their own band; from 2 on the last one stays, keeping the index inside
    // kStages.
    const int stage = m_hits < 2 ? m_hits : 2;
    m_texRect[0] = 0.0f;
    m_texRect[1] = 1.0f;
    m_texRect[2] = kStages[stage][0];
    m_texRect[3] = kStages[stage][1];
}

bool ToughPieChunk::TakeHit(int ring, int seg, Wheel& w) {
    // ShowStage reads m_hits, so the count goes up first.
    ++m_hits;
    ShowStage();
    return PieChunk::TakeHit(ring, seg, w);
}

void ToughPieChunk::ShowClearEffect(Wheel& w, int ring, int seg) {
    w.Feedback().SpawnShatter(ring, seg);
}

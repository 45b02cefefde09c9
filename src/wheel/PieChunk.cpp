/*
 * The shared behaviour of all blocks, with defaults that special kinds override: no animation,
 * full brightness, no detonation. A hit uses up hit points and says whether the block is
 * destroyed, the clear effect lays a poof over the cell's arc, and QueueBlast gathers the cells an
 * explosion takes.
 */
#include "PieChunk.h"

#include "SharedResources.h"
#include "Wheel.h"
#include "WheelFeedback.h"
#include "core/GameRandom.h"
#include "effects/AnimatedExpandingPoly.h"

const float gBlockTints[COLOUR_Count][4] = {
    {1, 0, 0, 1},          {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1},
    {1, 1, 1, 1},          {0, 1, 1, 1}, {1, 1, 0, 1}, // orange clears with the yellow tint
    {0.1f, 0.1f, 0.1f, 1}, {1, 1, 1, 1},
};

namespace {

// The poof: four pictures stacked along v in CapPoof.tga.
constexpr float kPoofFrames[16] = {
    0, 1, 1.0f, 0.75f, 0, 1, 0.75f, 0.5f, 0, 1, 0.5f, 0.25f, 0, 1, 0.25f, 0.0f,
};

} // namespace

// The colour indexes the tints unchecked, so it must lie from 0 to COLOUR_Count - 1, and the body
// textures must follow TEX_CapRed in colour order.
PieChunk::PieChunk(int colour) : m_colour(colour), m_bodyTexture(TEX_CapRed + colour) {
    for (int i = 0; i < 4; ++i)
        m_tint[i] = gBlockTints[colour][i];
}

PieChunk::~PieChunk() = default;

bool PieChunk::Animate(float, Wheel&) {
    return false;
}

float PieChunk::GetBrightness() const {
    return 1.0f;
}

void PieChunk::Detonate(int, int, Wheel&, const MatchGroupList&) {}

bool PieChunk::TakeHit(int, int, Wheel& w) {
    --m_hitPoints;
    if (m_hitPoints > 0)
        return false;
    // On the last hit one glint picked at random leaves a plain sparkle and the other eight burst.
    // With two hit points, the first hit returns false and shows nothing here.
    const int steady = EffectRandom::Below(kGlints);
    for (int i = 0; i < kGlints; ++i)
        w.Feedback().SpawnSparkle(m_glints[i], i != steady);
    return true;
}

void PieChunk::ShowClearEffect(Wheel& w, int ring, int seg) {
    CellStrip strip;
    const int quads = BuildCellStrip(w, ring, seg, w.m_arcSteps, w.m_ringWidth, 1.0f, strip);
    if (quads == 0)
        return;
    auto* poof = new AnimatedExpandingPoly(strip.vertex, strip.texture, strip.steps, &w);
    CTexture* poofTexture = w.Texture(TEX_CapPoof);
    CTexture* const frames[4] = {poofTexture, poofTexture, poofTexture, poofTexture};
    poof->SetFrames(frames, kPoofFrames, 4);
    poof->SetColour(m_tint[0], m_tint[1], m_tint[2], m_tint[3]);
    w.AddEffect(poof);
}

void PieChunk::QueueBlast(Wheel& w, const MatchGroupList& batch, int ringFrom, int ringTo,
                          int segFrom, int segTo) const {
    MatchGroup blast;
    blast.m_colour = m_colour;
    blast.flags = GROUP_EXPLOSION;
    const int n = w.m_numSegments;
    for (int r = ringFrom; r <= ringTo; ++r) {
        if (r < 0 || r >= w.m_numRings)
            continue;
        for (int k = segFrom; k <= segTo; ++k) {
            // C++ keeps the sign of a remainder, hence the second step: with n = 6, k = -1 gives
            // -1, then 5.
            const int s = ((k % n) + n) % n;
            // A cell already being cleared or waiting to be must not be queued twice. The last
            // test matters when the span wraps onto itself: with two segments, -1 and 1 are the
            // same cell.
            if (w.m_cells[r][s] == nullptr || AnyGroupContains(batch, r, s) ||
                AnyGroupContains(w.GetPending(), r, s) || blast.Contains(r, s))
                continue;
            blast.Add(r, s);
        }
    }
    if (blast.count > 0)
        w.QueueGroup(blast, 0.1f);
}

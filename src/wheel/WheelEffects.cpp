// The effects of a wheel on screen, made for its feedback: sparkles rising
// from glints, the two bursting halves of a shattered Tough block, and the
// poofs and rising points of a cleared group.
#include "GameResources.h"
#include "PieChunk.h"
#include "SharedResources.h"
#include "Wheel.h"
#include "core/GameRandom.h"
#include "effects/ExpandingTextEffect.h"
#include "effects/ExplodingPolyEffect.h"
#include "effects/FreeSparkle.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

} // namespace

const ComfortOptions& Wheel::GetComfort() const {
    return m_resources != nullptr ? m_resources->GetComfort() : ComfortOptions::Defaults();
}

void Wheel::SpawnSparkle(const BlockGlint& glint, bool burst) {
    // Calmer: only a few of the sparkles fly.
    if (GetComfort().reducedMotion && EffectRandom::Below(ComfortOptions::kCalmSparkleShare) != 0)
        return;
    float x, y;
    WheelToScreen(glint.GetX(), glint.GetY(), &x, &y);
    auto* sparkle = new FreeSparkle(glint, x, y, Texture(TEX_Sparkle2),
                                    burst ? FreeSparkle::MODE_Straight : FreeSparkle::MODE_Homing,
                                    m_sparkleStyle);
    // Homing sparkles fly off to a corner of the window.
    const int cx = EffectRandom::Below(2);
    const int cy = EffectRandom::Below(2);
    const float ry = EffectRandom::Unit();
    const float rx = EffectRandom::Unit();
    sparkle->SetTarget(static_cast<float>(cx) - 0.05f + 0.1f * rx,
                       static_cast<float>(cy) - 0.05f + 0.1f * ry);
    AddEffect(sparkle);
}

void Wheel::SpawnShatter(int ring, int seg) {
    PieChunk* block = m_cells[ring][seg];
    if (block == nullptr)
        return;
    const float arc = 2 * kPi / static_cast<float>(m_numSegments);
    const float angle = arc * static_cast<float>(seg);
    const float inner = m_innerRadius + static_cast<float>(ring) * m_ringWidth;
    const float outer = inner + m_ringWidth;
    const float spread = std::cos(arc / 2);
    auto toScreen = [this](float radius, float a, float* x, float* y) {
        WheelToScreen(radius * std::sin(a), radius * std::cos(a), x, y);
    };
    float cx, cy;
    toScreen((inner + outer) / 2, angle, &cx, &cy);
    // Corners: 0 outer start, 1 outer end, 2 inner start, 3 inner end.
    float x[4], y[4];
    toScreen(outer / spread, angle - arc / 2, &x[0], &y[0]);
    toScreen(outer / spread, angle + arc / 2, &x[1], &y[1]);
    toScreen(inner / spread, angle - arc / 2, &x[2], &y[2]);
    toScreen(inner / spread, angle + arc / 2, &x[3], &y[3]);
    const float* r = block->m_texRect;
    // The arc's end takes the first u, its start the second.
    const float u[4] = {r[1], r[0], r[1], r[0]};
    const float v[4] = {r[2], r[2], r[3], r[3]};
    const int halves[2][3] = {{1, 2, 3}, {1, 0, 2}};
    for (const auto& corners : halves) {
        float xs[3], ys[3], us[3], vs[3];
        for (int i = 0; i < 3; ++i) {
            xs[i] = x[corners[i]] - cx;
            ys[i] = y[corners[i]] - cy;
            us[i] = u[corners[i]];
            vs[i] = v[corners[i]];
        }
        auto* half = new ExplodingPolyEffect(cx, cy, xs, ys, 4);
        const float* c = block->m_bodyColour;
        half->SetColour(c[0], c[1], c[2], c[3]);
        half->SetTexture(Texture(block->m_bodyTexture), us, vs);
        AddEffect(half);
    }
}

// The group's blocks poof (or shatter) and its points rise from its middle.
void Wheel::ShowGroupPoints(const MatchGroup& group, int points) {
    float sumU = 0.0f, sumV = 0.0f;
    for (int i = 0; i < group.count; ++i) {
        const int r = group.rings[i], s = group.segments[i];
        const float radius = m_innerRadius + (static_cast<float>(r) + 0.5f) * m_ringWidth;
        const float bearing = static_cast<float>(s) * 2 * kPi / static_cast<float>(m_numSegments);
        sumU += radius * std::sin(bearing);
        sumV += radius * std::cos(bearing);
        if (PieChunk* block = m_cells[r][s])
            block->ShowClearEffect(*this, r, s);
    }
    float x = sumU / static_cast<float>(group.count);
    float y = sumV / static_cast<float>(group.count);
    LocalToScreen(&x, &y, true);
    auto* text =
        new ExpandingTextEffect(m_resources ? &m_resources->GetSmallFont() : nullptr, x, y);
    text->SetText("%d", points);
    text->SetMotion(-0.15f, 0.07f);
    text->SetLife(2.0f, 1.5f);
    text->SetScaling(1.0f, 1.5f, 0.25f);
    AddEffect(text);
}

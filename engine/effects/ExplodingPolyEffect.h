#pragma once
// A breaking triangle whose fragments fly straight out from the effect's
// position instead of hopping up, then fall and fade like any burst.
#include "effects/BurstingPolyEffect.h"

class ExplodingPolyEffect : public BurstingPolyEffect {
public:
    ExplodingPolyEffect(float x, float y, const float xs[3], const float ys[3], int depth);

    void Launch() override;
    BurstingPolyEffect* Create(float x, float y, const float xs[3], const float ys[3],
                               int depth) override;
};

#pragma once
// The block a match of five leaves: it shakes hard, fizzes often, and when a
// group takes it, it blows up three whole segments (half of a six-segment
// wheel).
#include "BombFuse.h"
#include "PieChunk.h"

class SuperBombPieChunk : public PieChunk {
public:
    explicit SuperBombPieChunk(int colour);

    bool Animate(float dt, Wheel& w) override;
    float GetBrightness() const override;
    void Detonate(int ring, int seg, Wheel& w, const MatchGroupList& batch) override;

    const BombFuse& GetFuse() const { return m_fuse; }

private:
    BombFuse m_fuse{1.0f, 1.0f};
};

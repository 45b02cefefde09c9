#pragma once
// The block a match of four leaves: it fizzes and shakes a little, and when a
// group takes it, it blows up the eight cells around it.
#include "BombFuse.h"
#include "PieChunk.h"

class BombPieChunk : public PieChunk {
public:
    explicit BombPieChunk(int colour);

    bool Animate(float dt, Wheel& w) override;
    float GetBrightness() const override;
    void Detonate(int ring, int seg, Wheel& w, const MatchGroupList& batch) override;

    const BombFuse& GetFuse() const { return m_fuse; }

private:
    BombFuse m_fuse{2.0f, 3.0f};
};

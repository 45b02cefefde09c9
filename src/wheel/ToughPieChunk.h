#pragma once
// A grey block that never matches: only explosions and the magic essence wear
// it down, and it shows its wear in three stages before the third hit breaks
// it apart.
#include "PieChunk.h"

class ToughPieChunk : public PieChunk {
public:
    ToughPieChunk();

    bool TakeHit(int ring, int seg, Wheel& w) override;
    void ShowClearEffect(Wheel& w, int ring, int seg) override;

    int GetHits() const { return m_hits; }

private:
    void ShowStage();

    int m_hits = 0;
};

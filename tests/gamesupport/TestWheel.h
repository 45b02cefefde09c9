#pragma once
#include "BWheel.h"
#include "PieChunk.h"

#include <vector>

// The Relaxed wheel, starting without the drop-in so that tests find every
// block in place at once.
class TestWheel : public BWheel {
public:
    using BWheel::BWheel;
    void StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) override {
        SetUp(6, 6, allowAnyMove, true, 1, slideThroughCentre, true, 3, score);
    }
    bool IsGameLost() override { return lost; }
    // Refills take their colours from this list in turn, when it is set.
    PieChunk* CreateRefillBlock() override {
        if (refillColours.empty())
            return BWheel::CreateRefillBlock();
        const int c = refillColours[nextRefill++ % refillColours.size()];
        return new PieChunk(c);
    }
    using Wheel::AnimateBlocks;
    bool lost = false;
    std::vector<int> refillColours;
    size_t nextRefill = 0;
};

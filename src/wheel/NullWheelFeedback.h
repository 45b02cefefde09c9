#pragma once
// The feedback of a wheel that nobody sees or hears: it ignores everything.
#include "WheelFeedback.h"

class NullWheelFeedback : public WheelFeedback {
public:
    void PlaySound(int, float, float) override {}
    void ShowGroupPoints(const MatchGroup&, int) override {}
    void SpawnSparkle(const BlockGlint&, bool) override {}
    void SpawnShatter(int, int) override {}
};

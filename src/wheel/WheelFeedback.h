#pragma once
// What the wheel's play shows and sounds, told as it happens: a sound with
// its pitch, the points of a cleared group with its clear effects, sparkles
// from a block's glints, a Tough block's shatter. A wheel on screen plays
// them; a wheel without a screen (a test, the simulator) has the null
// feedback, which ignores them, so the rules never wait on drawing.
#include "MatchGroup.h"

class BlockGlint;

class WheelFeedback {
public:
    virtual ~WheelFeedback() = default;

    // A shared sound (SharedSound index).
    virtual void PlaySound(int sound, float gain, float pitch) = 0;
    virtual void ShowGroupPoints(const MatchGroup& group, int points) = 0;
    virtual void SpawnSparkle(const BlockGlint& glint, bool burst) = 0;
    virtual void SpawnShatter(int ring, int seg) = 0;
};

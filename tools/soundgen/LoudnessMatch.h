#pragma once
// Brings the music tracks to one loudness: each to the same RMS level, then
// all turned down together as far as the loudest peak needs, so none comes
// near clipping once encoded.
#include "AudioBuffer.h"

#include <vector>

class LoudnessMatch {
public:
    static void Apply(const std::vector<AudioBuffer*>& tracks, double rmsDb, double peakDb);
};

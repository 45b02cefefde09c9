/*
 * Scales tracks in place, in two passes.
 */
#include "LoudnessMatch.h"

#include <algorithm>
#include <cmath>

namespace {

float FromDb(double db) {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

} // namespace

void LoudnessMatch::Apply(const std::vector<AudioBuffer*>& tracks, double rmsDb, double peakDb) {
    float loudest = 0.0f;
    for (AudioBuffer* track : tracks) {
        // Rms is a divisor, so a track must not be silent.
        track->Scale(FromDb(rmsDb) / track->Rms());
        loudest = std::max(loudest, track->Peak());
    }
    // One shared factor keeps the tracks equally loud; quieter peaks are left alone, never raised.
    if (loudest > FromDb(peakDb))
        for (AudioBuffer* track : tracks)
            track->Scale(FromDb(peakDb) / loudest);
}

#pragma once
// A wheel's feedback for tests: it remembers every sound (shared index, gain,
// pitch), every group's points and how many sparkles and shatters were asked
// for, and shows nothing.
#include "WheelFeedback.h"

#include <vector>

class RecordingFeedback : public WheelFeedback {
public:
    struct Sound {
        int sound;
        float gain, pitch;
    };
    void PlaySound(int sound, float gain, float pitch) override {
        sounds.push_back({sound, gain, pitch});
    }
    void ShowGroupPoints(const MatchGroup&, int points) override { groupPoints.push_back(points); }
    void SpawnSparkle(const BlockGlint&, bool) override { ++sparkles; }
    void SpawnShatter(int, int) override { ++shatters; }

    // The pitches of every sound of one kind, in order.
    std::vector<float> Pitches(int sound) const {
        std::vector<float> pitches;
        for (const Sound& s : sounds)
            if (s.sound == sound)
                pitches.push_back(s.pitch);
        return pitches;
    }

    std::vector<Sound> sounds;
    std::vector<int> groupPoints;
    int sparkles = 0, shatters = 0;
};

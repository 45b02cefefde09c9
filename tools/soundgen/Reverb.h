#pragma once
// A small room: four damped feedback combs in parallel and two all-passes in
// series per channel, the right channel's delays a little longer than the
// left's so the tail spreads across the stereo field.
#include "AudioBuffer.h"

#include <vector>

class Reverb {
public:
    // roomSize 0..1 sets the tail's length, damping 0..1 its darkness.
    Reverb(int rate, double roomSize, double damping);
    // Mixes wet parts of the reverberated sound into the buffer.
    void Apply(AudioBuffer& buffer, float wet);

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        size_t at = 0;
    };
    struct Channel {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };

    float Process(Channel& channel, float in);
    float RunComb(Comb& comb, float in);
    static float RunAllPass(AllPass& pass, float in);
    Channel MakeChannel(int rate, int spread);

    float m_feedback, m_damping;
    Channel m_channels[2];
};

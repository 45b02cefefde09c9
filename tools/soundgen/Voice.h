#pragma once
// One note of an instrument, rendered straight into a mix.
#include "AudioBuffer.h"
#include "Timbre.h"

#include <cstdint>

struct Note {
    double start;   // seconds into the buffer
    double held;    // seconds before release
    double hz;      // pitch
    float velocity; // 0..1
    float pan;      // -1 left .. 1 right
};

class Voice {
public:
    Voice(const Timbre& timbre, uint32_t seed) : m_timbre(timbre), m_seed(seed) {}
    void Play(const Note& note, AudioBuffer& out);

private:
    static constexpr size_t kMaxPartials = 8;
    // Each partial's phase (in cycles) and level, and how much the level
    // falls every sample.
    struct Partials {
        double phases[kMaxPartials] = {};
        double levels[kMaxPartials] = {};
        double falls[kMaxPartials] = {};
    };

    void PlayCopy(const Note& note, double hz, float level, AudioBuffer& out);
    Partials Start(double rate) const;
    double Tone(Partials& partials, double hz) const;

    const Timbre& m_timbre;
    uint32_t m_seed;
};

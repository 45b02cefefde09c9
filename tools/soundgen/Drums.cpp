/*
 * Mixes one percussion hit per call into the caller's buffer, from the frame where start falls.
 * The shaker and the rim draw from the same m_noise, so the order of calls decides the exact sound
 * of each hit; the kick draws nothing from it. Filters are made anew for each hit, so no ringing
 * carries over.
 */
#include "Drums.h"

#include "OnePole.h"
#include "Resonator.h"
#include "SineTable.h"

#include <cmath>

void Drums::Kick(AudioBuffer& out, double start, float velocity) {
    const double rate = out.Rate();
    const size_t first = static_cast<size_t>(start * rate);
    double phase = 0.0;
    OnePole soften(400.0, rate);
    for (size_t i = 0; i < static_cast<size_t>(0.35 * rate); ++i) {
        const double t = i / rate;
        // The pitch drops from 118 Hz towards 48 Hz and is near 51.5 Hz after 0.1 s. Phase is
        // summed sample by sample because the frequency keeps changing.
        const double hz = 48.0 + 70.0 * std::exp(-t * 30.0);
        phase += hz / rate;
        const double env = std::min(1.0, t / 0.003) * std::exp(-t * 11.0);
        out.Add(first + i,
                soften.LowPass(static_cast<float>(SineTable::At(phase) * env * velocity)));
    }
}

void Drums::Shaker(AudioBuffer& out, double start, float velocity, float pan) {
    const double rate = out.Rate();
    const size_t first = static_cast<size_t>(start * rate);
    OnePole low(2500.0, rate), high(9000.0, rate);
    for (size_t i = 0; i < static_cast<size_t>(0.09 * rate); ++i) {
        const double t = i / rate;
        const double env = std::min(1.0, t / 0.012) * std::exp(-t * 45.0);
        const float grain = high.LowPass(low.HighPass(static_cast<float>(m_noise.Signed())));
        out.Add(first + i, static_cast<float>(grain * env * velocity), pan);
    }
}

void Drums::Rim(AudioBuffer& out, double start, float velocity, float pan) {
    const double rate = out.Rate();
    const size_t first = static_cast<size_t>(start * rate);
    Resonator body(1700.0, 120.0, rate), knock(620.0, 90.0, rate);
    for (size_t i = 0; i < static_cast<size_t>(0.12 * rate); ++i) {
        const double t = i / rate;
        // Noise strikes for the first 2 ms only, 89 samples at 44100 Hz. The resonators must still
        // be run on the zeros that follow, as that is when they ring.
        const float hit = t < 0.002 ? static_cast<float>(m_noise.Signed()) : 0.0f;
        const float ring = body.Process(hit) * 6.0f + knock.Process(hit) * 4.0f;
        out.Add(first + i, ring * velocity * static_cast<float>(std::exp(-t * 25.0)), pan);
    }
}

/*
 * Builds a note by adding sine partials. Play makes one or two passes of PlayCopy, and each pass
 * mixes in filtered noise, applies the envelope and low-passes the result into the buffer. The
 * running phases and levels belong to one pass, so Start must fill them before Tone advances them
 * sample by sample.
 */
#include "Voice.h"

#include "OnePole.h"
#include "Rng.h"
#include "SineTable.h"

#include <cmath>

void Voice::Play(const Note& note, AudioBuffer& out) {
    if (m_timbre.detuneCents == 0.0) {
        PlayCopy(note, note.hz, note.velocity, out);
        return;
    }
    // There are 1200 cents to an octave, so 12 cents turns 440 Hz into about 443.1 Hz.
    const double sharp = note.hz * std::pow(2.0, m_timbre.detuneCents / 1200.0);
    PlayCopy(note, note.hz, note.velocity * 0.6f, out);
    Note wide = note;
    // The sharp copy goes to the opposite side: pan 0.4 becomes -0.5, and a centred note's copy
    // lands at -0.3.
    wide.pan = -note.pan * 0.5f + (note.pan >= 0.0f ? -0.3f : 0.3f);
    PlayCopy(wide, sharp, note.velocity * 0.6f, out);
}

double Voice::Tone(Partials& partials, double hz) const {
    double sum = 0.0;
    for (size_t i = 0; i < m_timbre.partials.size() && i < kMaxPartials; ++i) {
        sum += partials.levels[i] * SineTable::At(partials.phases[i]);
        // Here hz is in cycles per sample. Accumulating the phase lets vibrato bend the pitch
        // without a jump in the wave.
        partials.phases[i] += hz * m_timbre.partials[i].ratio;
        partials.levels[i] *= partials.falls[i];
    }
    return sum;
}

Voice::Partials Voice::Start(double rate) const {
    Partials partials;
    for (size_t i = 0; i < m_timbre.partials.size() && i < kMaxPartials; ++i) {
        partials.levels[i] = m_timbre.partials[i].level;
        // Multiplied in once per sample, this reaches exp(-decay) after one second; a decay of 0
        // gives exactly 1.
        partials.falls[i] = std::exp(-m_timbre.partials[i].decay / rate);
    }
    return partials;
}

void Voice::PlayCopy(const Note& note, double hz, float level, AudioBuffer& out) {
    const double rate = out.Rate();
    const size_t first = static_cast<size_t>(note.start * rate);
    const size_t count = static_cast<size_t>(m_timbre.envelope.Length(note.held) * rate);
    Partials partials = Start(rate);
    OnePole tone(m_timbre.cutoffHz, rate);
    OnePole breathTone(2500.0, rate);
    Rng noise(m_seed ^ static_cast<uint32_t>(note.start * 1000.0 + hz));
    const bool vibrato = m_timbre.vibratoDepth != 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = i / rate;
        // The vibrato grows in over the first 0.4 s; most instruments have none.
        const double wobble = vibrato ? 1.0 + m_timbre.vibratoDepth *
                                                  SineTable::At(m_timbre.vibratoHz * t) *
                                                  std::min(1.0, t / 0.4)
                                      : 1.0;
        double sample = Tone(partials, hz * wobble / rate);
        sample += m_timbre.breath * breathTone.LowPass(static_cast<float>(noise.Signed()));
        const double env = m_timbre.envelope.At(t, note.held);
        out.Add(first + i, tone.LowPass(static_cast<float>(sample * env * level)), note.pan);
    }
}

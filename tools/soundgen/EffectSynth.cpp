/*
 * Synthesises short mono effects, each from nothing into a buffer of fixed length. Three are
 * computed sample by sample from sines, noise and resonators, while the lost-game phrase is played
 * through Voice and then given reverb. All of them end the same way: layers are added first, then
 * the fades, then the peak level, so the level is set on the sound as it will be heard. Noise
 * seeds are fixed, so a call repeats its result.
 */
#include "EffectSynth.h"

#include "Key.h"
#include "OnePole.h"
#include "Resonator.h"
#include "Reverb.h"
#include "Rng.h"
#include "SineTable.h"
#include "Timbre.h"
#include "Voice.h"

#include <cmath>

// A glassy tick: a sine that blips up in pitch, an inharmonic partial and a
// tiny burst of filtered noise for the wooden knock.
AudioBuffer EffectSynth::Click() {
    AudioBuffer out(1, kRate, 0.09);
    Rng noise(7);
    OnePole knock(3000.0, kRate);
    double phase = 0.0, upper = 0.0;
    for (size_t i = 0; i < out.Frames(); ++i) {
        const double t = double(i) / kRate;
        // Starts at 1750 Hz and settles towards 1250 Hz, about 1434 Hz after 6 ms. The upper
        // partial is derived from the same hz, so it keeps its 2.76 ratio throughout the glide.
        const double hz = 1250.0 + 500.0 * std::exp(-t * 160.0);
        phase += hz / kRate;
        upper += hz * 2.76 / kRate;
        const double env = std::min(1.0, t / 0.0015) * std::exp(-t * 70.0);
        const double tone =
            SineTable::At(phase) + 0.25 * SineTable::At(upper) * std::exp(-t * 60.0);
        const double tick =
            knock.LowPass(static_cast<float>(noise.Signed())) * std::exp(-t * 900.0);
        out.Add(i, static_cast<float>(tone * env + 1.5 * tick));
    }
    out.FadeOut(0.01);
    out.NormalisePeak(-3.5);
    return out;
}

// Runs from start to the end of the buffer with no fade of its own, so it has to be called before
// FadeOut. A start past the end adds nothing.
void EffectSynth::AddSparkle(AudioBuffer& out, double start, double hz, float level) {
    double phase = 0.0;
    const size_t first = static_cast<size_t>(start * kRate);
    for (size_t i = first; i < out.Frames(); ++i) {
        const double t = double(i - first) / kRate;
        phase += hz / kRate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t * 28.0);
        out.Add(i, static_cast<float>(SineTable::At(phase) * env * level));
    }
}

// A bubble: a sine rising quickly in pitch as it bursts, then a few bright
// bell-like sparkles chasing each other.
AudioBuffer EffectSynth::Pop() {
    AudioBuffer out(1, kRate, 0.26);
    double phase = 0.0;
    for (size_t i = 0; i < out.Frames(); ++i) {
        const double t = double(i) / kRate;
        const double hz = 380.0 + 620.0 * (1.0 - std::exp(-t * 45.0));
        phase += hz / kRate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t * 32.0);
        out.Add(i, static_cast<float>(SineTable::At(phase) * env));
    }
    // The sparkles enter 25 ms apart, each higher and quieter than the one before; the last is an
    // octave above the first.
    AddSparkle(out, 0.03, 2093.0, 0.28f);
    AddSparkle(out, 0.055, 2637.0, 0.22f);
    AddSparkle(out, 0.08, 3136.0, 0.18f);
    AddSparkle(out, 0.105, 4186.0, 0.10f);
    out.FadeOut(0.03);
    out.NormalisePeak(-3.0);
    return out;
}

// The stick-slip jolts of a bending branch: pulses whose rate wanders, each
// ringing the resonances of a wooden body.
float EffectSynth::CreakPulse(double t, double* phase) {
    // Over half a second the rate swells from 38 pulses a second and back, with a 7 Hz wobble on
    // top: at t = 0.25 it is 38 + 30 - 6 = 62.
    const double rate =
        38.0 + 30.0 * std::sin(M_PI * t / 0.5) + 6.0 * std::sin(2.0 * M_PI * 7.0 * t);
    const double before = *phase;
    *phase += rate / kRate;
    // A pulse fires on the sample where the phase passes a whole number. The caller keeps the
    // phase between calls and must start it afresh for each creak.
    return std::floor(*phase) != std::floor(before) ? 1.0f : 0.0f;
}

AudioBuffer EffectSynth::Creak() {
    AudioBuffer out(1, kRate, 0.5);
    Resonator bodies[] = {{310.0, 40.0, double(kRate)},
                          {720.0, 60.0, double(kRate)},
                          {1380.0, 90.0, double(kRate)},
                          {2300.0, 160.0, double(kRate)}};
    const float weights[] = {1.0f, 0.8f, 0.5f, 0.25f};
    Rng grit(11);
    double pulsePhase = 0.0;
    for (size_t i = 0; i < out.Frames(); ++i) {
        const double t = double(i) / kRate;
        // The faint noise keeps the resonators stirred between pulses.
        const float push = CreakPulse(t, &pulsePhase) + 0.02f * static_cast<float>(grit.Signed());
        float sum = 0.0f;
        for (int r = 0; r < 4; ++r)
            sum += weights[r] * bodies[r].Process(push);
        // Half a sine wave over the effect's length; the min stops it going negative, which the
        // square root below could not take. The root fattens the swell: at t = 0.125, 0.71 becomes
        // 0.84.
        const double env = std::sin(M_PI * std::min(1.0, t / 0.5));
        out.Add(i, static_cast<float>(sum * std::sqrt(env)));
    }
    out.FadeIn(0.02);
    out.FadeOut(0.05);
    out.NormalisePeak(-3.0);
    return out;
}

// A soft falling phrase on celesta over a low chord: "oh well, try again".
AudioBuffer EffectSynth::GameLost() {
    AudioBuffer out(1, kRate, 2.2);
    const Timbre bell = Timbre::Celesta();
    const Timbre pad = Timbre::WarmPad();
    Voice lead(bell, 5), chord(pad, 6);
    const int notes[] = {76, 72, 69, 67, 64};
    const double starts[] = {0.0, 0.22, 0.44, 0.66, 0.95};
    for (int i = 0; i < 5; ++i)
        lead.Play({starts[i], i == 4 ? 0.7 : 0.2, Key::Hz(notes[i]), i == 4 ? 0.9f : 0.7f, 0.0f},
                  out);
    for (int midi : {48, 55, 60, 64})
        chord.Play({0.5, 0.6, Key::Hz(midi), 0.25f, 0.0f}, out);
    // Reverb comes before the fade so that its tail is faded too, over the last 0.4 s of the 2.2 s
    // buffer.
    Reverb(kRate, 0.5, 0.5).Apply(out, 0.25f);
    out.FadeOut(0.4);
    out.NormalisePeak(-7.5);
    return out;
}

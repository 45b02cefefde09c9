/*
 * Moves its state a fixed share of the way to each input.
 */
#include "OnePole.h"

#include <cmath>

OnePole::OnePole(double cutoffHz, double sampleRate) {
    SetCutoff(cutoffHz, sampleRate);
}

void OnePole::SetCutoff(double cutoffHz, double sampleRate) {
    // At 44100 Hz a 400 Hz cutoff gives about 0.055.
    m_coefficient = static_cast<float>(1.0 - std::exp(-2.0 * M_PI * cutoffHz / sampleRate));
}

float OnePole::LowPass(float in) {
    m_state += m_coefficient * (in - m_state);
    return m_state;
}

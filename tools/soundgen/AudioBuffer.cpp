/*
 * Holds the samples of a sound while it is built up, and measures and levels them. Sounds are
 * summed in with Add and nothing is clipped there, so the level is best set once the mix is
 * complete. The gains of the last pan are kept between calls.
 */
#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>

AudioBuffer::AudioBuffer(int channels, int rate, double seconds)
    : m_channels(channels), m_rate(rate),
      m_samples(static_cast<size_t>(seconds * rate) * channels, 0.0f) {}

void AudioBuffer::Add(size_t frame, float value, float pan) {
    if (frame >= Frames())
        return;
    if (m_channels == 1) {
        m_samples[frame] += value;
        return;
    }
    // Notes tend to add many samples at one pan, so the sine and cosine are worked out only when
    // it changes.
    if (pan != m_pan)
        SetPan(pan);
    m_samples[frame * 2] += value * m_leftGain;
    m_samples[frame * 2 + 1] += value * m_rightGain;
}

// Maps -1..1 to 0..90 degrees. The centre gives both sides a gain of 1, hard left gives 1.414 and
// 0, and the squares always add up to 2.
void AudioBuffer::SetPan(float pan) {
    const double angle = (pan + 1.0) * M_PI / 4.0;
    m_pan = pan;
    m_leftGain = static_cast<float>(std::cos(angle) * M_SQRT2);
    m_rightGain = static_cast<float>(std::sin(angle) * M_SQRT2);
}

float AudioBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : m_samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

float AudioBuffer::Rms() const {
    double sum = 0.0;
    for (float s : m_samples)
        sum += double(s) * s;
    return m_samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / m_samples.size()));
}

void AudioBuffer::Scale(float gain) {
    for (float& s : m_samples)
        s *= gain;
}

void AudioBuffer::NormalisePeak(double peakDb) {
    // A peak of -6 dB is a factor of about 0.501. Silence is left alone, as it would divide by
    // zero.
    const float peak = Peak();
    if (peak > 0.0f)
        Scale(static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak));
}

void AudioBuffer::FadeIn(double seconds) {
    const size_t frames = std::min(Frames(), static_cast<size_t>(seconds * m_rate));
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < m_channels; ++c)
            m_samples[f * m_channels + c] *= static_cast<float>(f) / frames;
}

void AudioBuffer::FadeOut(double seconds) {
    const size_t frames = std::min(Frames(), static_cast<size_t>(seconds * m_rate));
    const size_t first = Frames() - frames;
    // The ramp is squared and ends at exactly zero: four frames get 0.5625, 0.25, 0.0625 and 0.
    for (size_t f = 0; f < frames; ++f) {
        const double x = 1.0 - static_cast<double>(f + 1) / frames;
        for (int c = 0; c < m_channels; ++c)
            m_samples[(first + f) * m_channels + c] *= static_cast<float>(x * x);
    }
}

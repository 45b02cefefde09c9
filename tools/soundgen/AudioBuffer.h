#pragma once
// Floating-point samples being put together: one or two interleaved
// channels at one rate, mixed into, measured and levelled.
#include <cstddef>
#include <vector>

class AudioBuffer {
public:
    AudioBuffer(int channels, int rate, double seconds);

    int Channels() const { return m_channels; }
    int Rate() const { return m_rate; }
    size_t Frames() const { return m_samples.size() / m_channels; }
    const std::vector<float>& Samples() const { return m_samples; }
    std::vector<float>& Samples() { return m_samples; }

    // Adds a sample at a frame, placed by pan (-1 left .. 1 right) at equal
    // power; a mono buffer takes it whole. Frames past the end are dropped.
    void Add(size_t frame, float value, float pan = 0.0f);
    float Sample(size_t frame, int channel) const {
        return m_samples[frame * m_channels + channel];
    }

    float Peak() const;
    float Rms() const;
    void Scale(float gain);
    // Scales so the peak is at peakDb decibels below full scale.
    void NormalisePeak(double peakDb);
    // Linear ramps at the start and at the end.
    void FadeIn(double seconds);
    void FadeOut(double seconds);

private:
    void SetPan(float pan);

    int m_channels;
    int m_rate;
    std::vector<float> m_samples;
    float m_pan = 0.0f, m_leftGain = 1.0f, m_rightGain = 1.0f; // the last pan's gains
};

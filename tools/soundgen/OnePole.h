#pragma once
// A one-pole low-pass filter; the high-pass is what the low-pass takes away.

class OnePole {
public:
    OnePole(double cutoffHz, double sampleRate);
    void SetCutoff(double cutoffHz, double sampleRate);
    float LowPass(float in);
    float HighPass(float in) { return in - LowPass(in); }

private:
    float m_coefficient = 1.0f;
    float m_state = 0.0f;
};

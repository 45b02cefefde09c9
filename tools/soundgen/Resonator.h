#pragma once
// A two-pole band-pass resonator: rings at one frequency for a while after
// each push, like a body of wood or glass.

class Resonator {
public:
    Resonator(double frequencyHz, double bandwidthHz, double sampleRate);
    float Process(float in);

private:
    float m_a1 = 0.0f, m_a2 = 0.0f, m_gain = 1.0f;
    float m_y1 = 0.0f, m_y2 = 0.0f;
};

#pragma once
// Soft percussion made of a falling sine and of filtered noise: a padded
// kick, a shaker and a woody rim tick.
#include "AudioBuffer.h"
#include "Rng.h"

class Drums {
public:
    explicit Drums(uint32_t seed) : m_noise(seed) {}
    void Kick(AudioBuffer& out, double start, float velocity);
    void Shaker(AudioBuffer& out, double start, float velocity, float pan);
    void Rim(AudioBuffer& out, double start, float velocity, float pan);

private:
    Rng m_noise;
};

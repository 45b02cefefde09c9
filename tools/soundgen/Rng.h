#pragma once
// A small seeded random number generator (xorshift32): the same seed always
// gives the same sounds, so the generated files never change between builds.
#include <cstdint>

class Rng {
public:
    explicit Rng(uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next();
    // Uniform in [0, 1).
    double Unit();
    // Uniform in [-1, 1).
    double Signed() { return Unit() * 2.0 - 1.0; }
    // An integer in [0, count).
    int Below(int count);

private:
    uint32_t m_state;
};

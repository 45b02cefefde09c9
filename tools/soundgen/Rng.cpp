/*
 * Each draw advances the one state, which must never be zero.
 */
#include "Rng.h"

uint32_t Rng::Next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

double Rng::Unit() {
    // Keeps the top 24 bits and divides by 2^24.
    return (Next() >> 8) / 16777216.0;
}

int Rng::Below(int count) {
    return static_cast<int>(Unit() * count);
}

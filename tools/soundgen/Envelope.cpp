/*
 * Works out a note's level from its age alone, keeping no state between calls.
 */
#include "Envelope.h"

#include <algorithm>

double Envelope::Held(double t) const {
    if (t < m_attack) {
        const double x = t / m_attack;
        return x * x * (3.0 - 2.0 * x); // a smooth rise, no click
    }
    if (t < m_attack + m_decay)
        return 1.0 - (1.0 - m_sustain) * (t - m_attack) / m_decay;
    return m_sustain;
}

double Envelope::At(double t, double held) const {
    if (t < 0.0)
        return 0.0;
    if (t < held)
        return Held(t);
    const double fall = m_release > 0.0 ? 1.0 - (t - held) / m_release : 0.0;
    // Release falls from the level reached, not from sustain, so a note let go during its attack
    // does not jump.
    return Held(held) * std::max(0.0, fall);
}

/*
 * Feeds its last two outputs back into each new one.
 */
#include "Resonator.h"

#include <cmath>

Resonator::Resonator(double frequencyHz, double bandwidthHz, double sampleRate) {
    // A positive bandwidth keeps the radius below 1, so the ring dies away; a wider one shortens
    // it.
    const double radius = std::exp(-M_PI * bandwidthHz / sampleRate);
    const double angle = 2.0 * M_PI * frequencyHz / sampleRate;
    m_a1 = static_cast<float>(2.0 * radius * std::cos(angle));
    m_a2 = static_cast<float>(-radius * radius);
    m_gain = static_cast<float>(1.0 - radius);
}

float Resonator::Process(float in) {
    const float out = m_gain * in + m_a1 * m_y1 + m_a2 * m_y2;
    m_y2 = m_y1;
    m_y1 = out;
    return out;
}

#pragma once
// An ADSR envelope: a rise over attack seconds, a fall over decay seconds to
// the sustain level, held until the note is released, then a fall to silence
// over release seconds.

class Envelope {
public:
    Envelope(double attack, double decay, double sustain, double release)
        : m_attack(attack), m_decay(decay), m_sustain(sustain), m_release(release) {}

    // The level t seconds after the note began, released after held seconds.
    double At(double t, double held) const;
    // How long a note held for held seconds sounds in all.
    double Length(double held) const { return held + m_release; }

private:
    double Held(double t) const;

    double m_attack, m_decay, m_sustain, m_release;
};

#pragma once
// Tunes for the lead instrument, two bars at a time. A phrase follows one of
// a few rhythms; strong beats land on notes of the bar's chord and the notes
// between move by step, so the line sings rather than jumps. A phrase is
// decided wholly by its seed, rhythm and chords, so a repeated seed repeats
// the phrase, and a cadence ends it on the chord's root or third.
#include "Key.h"

#include <cstdint>
#include <vector>

struct MelodyNote {
    double beat;   // from the phrase's start
    double length; // in beats
    int degree;
    float accent;
};

class Melody {
public:
    static constexpr int kRhythms = 5;

    Melody(int lowDegree, int highDegree) : m_low(lowDegree), m_high(highDegree) {}

    // Two bars of four beats over chords[0] then chords[1] (root degrees).
    std::vector<MelodyNote> Phrase(const int chords[2], int rhythm, uint32_t seed,
                                   bool cadence) const;

private:
    int ChordToneNear(int degree, int root, int lean) const;
    int Step(int degree, int direction) const;

    int m_low, m_high;
};

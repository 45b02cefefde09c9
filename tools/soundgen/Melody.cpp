/*
 * Builds a phrase by walking up and down the scale to a fixed rhythm, with a generator seeded for
 * that phrase alone. The random draws happen in a set order, so adding or removing one changes the
 * rest of the tune.
 */
#include "Melody.h"

#include "Rng.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Note lengths in beats over two bars; a negative length is a rest.
const std::vector<double> kPatterns[Melody::kRhythms] = {
    {1, 0.5, 0.5, 1, 1, 2, 1.5, -0.5},
    {0.5, 0.5, 1, 0.5, 0.5, 1, 3, -1},
    {1.5, 0.5, 1, 1, 1, 1, 2, -1},
    {2, 1, 1, 3, -1},
    {-1, 1, 1, 1, 1, 1, 2},
};

} // namespace

// Searches outwards, trying the lean side first at each distance. From degree 3 over root 0, lean
// 1 finds 4 and lean -1 finds 2. If the range holds no chord tone within three degrees, the degree
// comes back unchanged.
int Melody::ChordToneNear(int degree, int root, int lean) const {
    for (int distance = 0; distance <= 3; ++distance) {
        for (int sign : {lean, -lean}) {
            const int candidate = degree + sign * distance;
            if (candidate >= m_low && candidate <= m_high && Key::InTriad(candidate, root))
                return candidate;
        }
    }
    return degree;
}

// A step that would leave the range is taken the other way instead.
int Melody::Step(int degree, int direction) const {
    const int next = degree + direction;
    return next < m_low || next > m_high ? degree - direction : next;
}

std::vector<MelodyNote> Melody::Phrase(const int chords[2], int rhythm, uint32_t seed,
                                       bool cadence) const {
    Rng rng(seed * 2654435761u + 17);
    // The starting point lies between m_low + 2 and m_high - 2 before it moves to a chord tone,
    // which needs a range of at least four degrees.
    int degree = ChordToneNear(m_low + 2 + rng.Below(m_high - m_low - 3), chords[0], 1);
    int direction = rng.Below(2) ? 1 : -1;
    std::vector<MelodyNote> notes;
    const auto& lengths = kPatterns[rhythm % kRhythms];
    double beat = 0.0;
    for (size_t i = 0; i < lengths.size(); beat += std::fabs(lengths[i]), ++i) {
        // Skipping a rest still advances beat, because the loop header adds its length.
        if (lengths[i] < 0.0)
            continue;
        const int root = chords[beat < 4.0 ? 0 : 1];
        const bool strong = std::fmod(beat, 2.0) == 0.0 || lengths[i] >= 1.5;
        if (rng.Unit() < 0.2)
            direction = -direction;
        if (!notes.empty())
            degree = strong ? ChordToneNear(Step(degree, direction), root, direction)
                            : Step(degree, rng.Unit() < 0.15 ? 2 * direction : direction);
        notes.push_back({beat, lengths[i], degree, strong ? 1.0f : 0.75f});
    }
    if (cadence && !notes.empty()) {
        MelodyNote& last = notes.back();
        last.degree = ChordToneNear(last.degree, chords[1], -1);
        // A fifth is moved on downwards: degree 4 over root 0 searches from 3 and lands on 2, the
        // third.
        if (!Key::InTriad(last.degree, chords[1]) || ((last.degree - chords[1]) % 7 + 7) % 7 == 4)
            last.degree = ChordToneNear(last.degree - 1, chords[1], -1);
    }
    return notes;
}

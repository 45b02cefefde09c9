/*
 * Turns scale degrees into MIDI notes and frequencies by splitting a degree into an octave and one
 * of seven steps. Chords stay as degrees, stacked in thirds, until Midi applies the mode.
 */
#include "Key.h"

#include <cmath>

namespace {

const std::array<int, 7>& Steps(Mode mode) {
    static const std::array<int, 7> ionian{0, 2, 4, 5, 7, 9, 11};
    static const std::array<int, 7> dorian{0, 2, 3, 5, 7, 9, 10};
    static const std::array<int, 7> lydian{0, 2, 4, 6, 7, 9, 11};
    static const std::array<int, 7> mixolydian{0, 2, 4, 5, 7, 9, 10};
    static const std::array<int, 7> aeolian{0, 2, 3, 5, 7, 8, 10};
    switch (mode) {
    case Mode::Dorian:
        return dorian;
    case Mode::Lydian:
        return lydian;
    case Mode::Mixolydian:
        return mixolydian;
    case Mode::Aeolian:
        return aeolian;
    default:
        return ionian;
    }
}

// Rounds down where plain division rounds towards zero; b must be positive. Degree -1 gives octave
// -1 and step 6, so an Ionian tonic of 60 yields 60 - 12 + 11 = 59.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

int Key::Midi(int degree) const {
    const int octave = FloorDiv(degree, 7);
    return m_tonic + 12 * octave + Steps(m_mode)[degree - 7 * octave];
}

std::vector<int> Key::Chord(int root, bool seventh) const {
    std::vector<int> chord{root, root + 2, root + 4};
    if (seventh)
        chord.push_back(root + 6);
    return chord;
}

bool Key::InTriad(int degree, int root) {
    // The second modulo keeps the step in 0..6 for degrees below the root: -1 over root 4 gives 2,
    // the third.
    const int step = ((degree - root) % 7 + 7) % 7;
    return step == 0 || step == 2 || step == 4;
}

double Key::Hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

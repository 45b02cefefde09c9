#pragma once
// A key: a tonic and a mode. Scale degrees count from 0 at the tonic and
// run on through the octaves (7 is the tonic an octave up, -1 the note
// below the tonic).
#include <array>
#include <vector>

enum class Mode { Ionian, Dorian, Lydian, Mixolydian, Aeolian };

class Key {
public:
    Key(int tonicMidi, Mode mode) : m_tonic(tonicMidi), m_mode(mode) {}

    int Midi(int degree) const;
    // The triad (with its seventh when asked) on a degree, as degrees.
    std::vector<int> Chord(int root, bool seventh = false) const;
    // Whether a degree belongs to the triad on root.
    static bool InTriad(int degree, int root);
    Key WithMode(Mode mode) const { return Key(m_tonic, mode); }

    static double Hz(int midi);
    // Hz of a degree shifted by octaves.
    double Hz(int degree, int octaves) const { return Hz(Midi(degree) + 12 * octaves); }

private:
    int m_tonic;
    Mode m_mode;
};

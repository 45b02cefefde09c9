#pragma once
// What sets one piece of music apart: key, tempo, instruments, and its
// sections of chords, melody phrases and percussion.
#include "Key.h"
#include "Timbre.h"

#include <cstdint>
#include <vector>

enum class Drumming { None, Shaker, Full };

struct Section {
    Mode mode;
    std::vector<int> chords;        // the root degree of each bar
    std::vector<int> phraseRhythms; // one per two bars; empty for no melody
    std::vector<uint32_t> phraseSeeds;
    Drumming drums;
};

struct TrackStyle {
    int tonicMidi;
    double bpm;
    uint32_t seed;
    Timbre lead, pad, arpeggio, bass;
    int melodyLow, melodyHigh; // degrees
    int padLowMidi;            // the chords sit in the octave from here
    bool arpeggioEighths;      // quarters otherwise
    bool kickOnThree;
    bool rimOnBackbeat;
    float leadLevel, padLevel, arpeggioLevel, bassLevel, drumLevel;
    double reverbRoom, reverbWet;
    std::vector<Section> sections;

    static TrackStyle Title();
    static TrackStyle GameOne();
    static TrackStyle GameTwo();
};

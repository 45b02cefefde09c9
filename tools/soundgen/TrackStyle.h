#pragma once
// What sets one piece of music apart: key, tempo, instruments, and its
// sections of chords, melody phrases and percussion, each with the
// instruments that play in it.
#include "Key.h"
#include "Timbre.h"

#include <cstdint>
#include <vector>

enum class Drumming { None, Shaker, Full };

// Who plays in a section: the melody in the lead or in the second voice and
// in which octave, a slower counter-melody under it, and whether the bass and
// the arpeggio join in.
struct Voicing {
    bool secondVoice = false;
    int leadOctave = 0;
    bool counter = false;
    bool bass = true;
    bool arpeggio = true;
};

struct Section {
    Mode mode;
    std::vector<int> chords;        // the root degree of each bar
    std::vector<int> phraseRhythms; // one per two bars; empty for no melody
    std::vector<uint32_t> phraseSeeds;
    Drumming drums;
    Voicing voicing = {};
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
    Timbre second{};          // the other melody instrument, for variations
    float secondLevel = 0.0f; // its level when it takes the tune

    static TrackStyle Title();
    static TrackStyle GameOne();
    static TrackStyle GameTwo();
};

#pragma once
// The colour of an instrument: its partials (frequency ratio, level and how
// fast each dies away), its envelope, vibrato, breath and tone filter. The
// named instruments are the game's little forest band.
#include "Envelope.h"

#include <vector>

struct Partial {
    double ratio;
    double level;
    double decay; // per second; 0 keeps the partial while the note is held
};

struct Timbre {
    std::vector<Partial> partials;
    Envelope envelope{0.01, 0.1, 0.8, 0.2};
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0; // a fraction of the frequency
    double breath = 0.0;       // filtered noise mixed in with the tone
    double cutoffHz = 8000.0;
    double detuneCents = 0.0; // a second copy this far sharp, for width

    static Timbre Celesta();
    static Timbre Kalimba();
    static Timbre Marimba();
    static Timbre Flute();
    static Timbre Pad();
    static Timbre WarmPad();
    static Timbre Bass();
};

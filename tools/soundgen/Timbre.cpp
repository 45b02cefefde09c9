/*
 * Describes instruments purely as data: each method fills in partials, an envelope and a cutoff
 * and returns the result by value. Only the flute sets vibrato and breath, and only the two pads
 * set a detune.
 */
#include "Timbre.h"

Timbre Timbre::Celesta() {
    Timbre t;
    t.partials = {{1.0, 1.0, 2.2}, {2.0, 0.25, 4.0}, {3.01, 0.08, 7.0}, {4.2, 0.05, 11.0}};
    // With sustain at 1.0 the decay stage changes nothing: the envelope stays full until release.
    t.envelope = Envelope(0.004, 0.05, 1.0, 0.35);
    t.cutoffHz = 6000.0;
    return t;
}

Timbre Timbre::Kalimba() {
    Timbre t;
    t.partials = {{1.0, 1.0, 3.0}, {5.4, 0.12, 25.0}, {2.0, 0.1, 6.0}};
    t.envelope = Envelope(0.003, 0.05, 1.0, 0.25);
    t.cutoffHz = 4000.0;
    return t;
}

Timbre Timbre::Marimba() {
    Timbre t;
    t.partials = {{1.0, 1.0, 4.0}, {3.93, 0.2, 18.0}, {9.2, 0.04, 40.0}};
    t.envelope = Envelope(0.003, 0.05, 1.0, 0.3);
    t.cutoffHz = 5000.0;
    return t;
}

Timbre Timbre::Flute() {
    Timbre t;
    t.partials = {{1.0, 1.0, 0.0}, {2.0, 0.18, 0.0}, {3.0, 0.06, 0.0}};
    t.envelope = Envelope(0.08, 0.2, 0.8, 0.3);
    t.vibratoHz = 4.8;
    t.vibratoDepth = 0.004;
    t.breath = 0.05;
    t.cutoffHz = 3500.0;
    return t;
}

Timbre Timbre::Pad() {
    Timbre t;
    t.partials = {{1.0, 1.0, 0.0}, {2.0, 0.35, 0.0}, {3.0, 0.15, 0.0}, {4.0, 0.07, 0.0}};
    t.envelope = Envelope(0.8, 0.6, 0.7, 1.6);
    t.cutoffHz = 1800.0;
    t.detuneCents = 7.0;
    return t;
}

Timbre Timbre::WarmPad() {
    Timbre t;
    t.partials = {{1.0, 1.0, 0.0}, {2.0, 0.2, 0.0}, {3.0, 0.05, 0.0}};
    // The rise is so slow that a note held for 0.6 s is released halfway up, at level 0.5, and
    // then takes 2 s to fade.
    t.envelope = Envelope(1.2, 0.8, 0.75, 2.0);
    t.cutoffHz = 1200.0;
    t.detuneCents = 5.0;
    return t;
}

Timbre Timbre::Bass() {
    Timbre t;
    t.partials = {{1.0, 1.0, 0.6}, {2.0, 0.3, 2.0}, {3.0, 0.08, 4.0}};
    // Settles at 0.6 after 0.31 s, so the start of a held note stands out.
    t.envelope = Envelope(0.01, 0.3, 0.6, 0.25);
    t.cutoffHz = 900.0;
    return t;
}

#include "TrackStyle.h"

// The title: D major, lively and bright, celesta over kalimba.
TrackStyle TrackStyle::Title() {
    TrackStyle s{62,
                 100.0,
                 101,
                 Timbre::Celesta(),
                 Timbre::Pad(),
                 Timbre::Kalimba(),
                 Timbre::Bass(),
                 4,
                 13,
                 57,
                 true,
                 true,
                 true,
                 0.40f,
                 0.16f,
                 0.13f,
                 0.42f,
                 0.55f,
                 0.55,
                 0.28,
                 {}};
    const Mode major = Mode::Ionian;
    s.sections = {
        {major, {0, 5}, {}, {}, Drumming::None},
        {major, {0, 5, 3, 4, 0, 5, 3, 4}, {0, 1, 0, 2}, {1, 2, 1, 3}, Drumming::Shaker},
        {major, {3, 4, 2, 5, 1, 4, 0, 0}, {3, 4, 3, 1}, {4, 5, 6, 7}, Drumming::Full},
        {major, {0, 5, 3, 4, 0, 5, 3, 4}, {0, 1, 0, 2}, {1, 2, 1, 8}, Drumming::Full},
        {major, {3, 0}, {}, {}, Drumming::None},
    };
    return s;
}

// The first game track: F major drifting into Lydian, a breathy flute.
TrackStyle TrackStyle::GameOne() {
    TrackStyle s{53,
                 84.0,
                 202,
                 Timbre::Flute(),
                 Timbre::WarmPad(),
                 Timbre::Kalimba(),
                 Timbre::Bass(),
                 7,
                 15,
                 57,
                 true,
                 false,
                 false,
                 0.30f,
                 0.18f,
                 0.10f,
                 0.42f,
                 0.45f,
                 0.6,
                 0.30,
                 {}};
    s.sections = {
        {Mode::Ionian, {0, 3}, {}, {}, Drumming::None},
        {Mode::Ionian, {0, 4, 5, 3, 0, 4, 5, 3}, {3, 0, 3, 2}, {11, 12, 11, 13}, Drumming::Shaker},
        {Mode::Lydian, {0, 1, 0, 1, 5, 1, 4, 4}, {2, 3, 2, 1}, {14, 15, 14, 16}, Drumming::Full},
        {Mode::Ionian, {0, 4, 5, 3}, {3, 0}, {11, 17}, Drumming::Shaker},
        {Mode::Ionian, {3, 0}, {}, {}, Drumming::None},
    };
    return s;
}

// The second game track: A Dorian and Aeolian, slow, marimba and warm pad.
TrackStyle TrackStyle::GameTwo() {
    TrackStyle s{57,
                 72.0,
                 303,
                 Timbre::Marimba(),
                 Timbre::WarmPad(),
                 Timbre::Celesta(),
                 Timbre::Bass(),
                 6,
                 14,
                 55,
                 false,
                 false,
                 false,
                 0.55f,
                 0.17f,
                 0.08f,
                 0.40f,
                 0.40f,
                 0.7,
                 0.32,
                 {}};
    s.sections = {
        {Mode::Dorian, {0, 3}, {}, {}, Drumming::None},
        {Mode::Dorian, {0, 3, 0, 3, 6, 3, 0, 0}, {3, 4, 3, 1}, {21, 22, 21, 23}, Drumming::Shaker},
        {Mode::Aeolian, {5, 6, 0, 2}, {2, 3}, {24, 25}, Drumming::Full},
        {Mode::Dorian, {0, 3, 6, 0}, {3, 1}, {21, 26}, Drumming::Shaker},
        {Mode::Dorian, {3, 0}, {}, {}, Drumming::None},
    };
    return s;
}

#include "TrackStyle.h"

namespace {

// Who plays in a section besides the pad and the percussion.
const Voicing kCounter{false, 0, true, true, true};
const Voicing kSecond{true, 0, false, true, true};
const Voicing kSecondCounter{true, 0, true, true, true};
const Voicing kNoBass{false, 0, false, false, true};
const Voicing kSparse{true, 0, false, false, false};

// About three and a quarter minutes: an intro, the first theme, its second
// pass with a counter-melody, the second theme, both again in the marimba an
// octave down, a sparse bridge of the celesta alone high over the pad and its
// answer, then both themes in full and a quiet close on the tonic that leads
// back to the intro.
std::vector<Section> TitleSections() {
    const Mode major = Mode::Ionian;
    const std::vector<int> themeA{0, 5, 3, 4, 0, 5, 3, 4};
    const std::vector<int> themeB{3, 4, 2, 5, 1, 4, 0, 0};
    const Voicing low{true, -1, false, true, true};
    const Voicing high{false, 1, false, false, false};
    return {
        {major, {0, 5, 3, 4}, {}, {}, Drumming::None, kNoBass},
        {major, themeA, {0, 1, 0, 2}, {1, 2, 1, 3}, Drumming::Shaker},
        {major, themeA, {0, 1, 0, 2}, {1, 2, 1, 8}, Drumming::Full, kCounter},
        {major, themeB, {3, 4, 3, 1}, {4, 5, 6, 7}, Drumming::Full},
        {major, themeA, {2, 1, 2, 0}, {1, 2, 1, 3}, Drumming::Shaker, low},
        {major, themeB, {3, 4, 3, 1}, {4, 5, 6, 9}, Drumming::Shaker, low},
        {major, {5, 2, 3, 0, 5, 2, 1, 4}, {3, 3, 4, 3}, {10, 11, 10, 12}, Drumming::None, high},
        {major, {1, 4, 0, 5, 1, 3, 4, 4}, {4, 2, 4, 1}, {13, 14, 13, 15}, Drumming::Shaker},
        {major, themeB, {1, 4, 0, 1}, {4, 5, 6, 7}, Drumming::Full, kSecondCounter},
        {major, themeA, {0, 1, 0, 2}, {1, 2, 1, 8}, Drumming::Full, kCounter},
        {major, {0, 5, 3, 0}, {3}, {1}, Drumming::None, kNoBass},
    };
}

// About three and a half minutes of the flute: the F major theme, again
// with the celesta under it, the Lydian theme, the first in the celesta, a
// bridge of the celesta alone high over the pad, a Lydian answer, both
// themes once more and a short reprise before the close.
std::vector<Section> GameOneSections() {
    const std::vector<int> themeA{0, 4, 5, 3, 0, 4, 5, 3};
    const std::vector<int> themeB{0, 1, 0, 1, 5, 1, 4, 4};
    const Voicing high{true, 1, false, false, false};
    return {
        {Mode::Ionian, {0, 3, 5, 4}, {}, {}, Drumming::None, kNoBass},
        {Mode::Ionian, themeA, {3, 0, 3, 2}, {11, 12, 11, 13}, Drumming::Shaker},
        {Mode::Ionian, themeA, {3, 0, 3, 2}, {11, 12, 11, 17}, Drumming::Shaker, kCounter},
        {Mode::Lydian, themeB, {2, 3, 2, 1}, {14, 15, 14, 16}, Drumming::Full},
        {Mode::Ionian, themeA, {0, 3, 0, 2}, {11, 12, 11, 13}, Drumming::Shaker, kSecond},
        {Mode::Ionian,
         {5, 3, 0, 4, 5, 3, 1, 4},
         {3, 3, 4, 3},
         {18, 19, 18, 20},
         Drumming::None,
         high},
        {Mode::Lydian, {0, 1, 5, 1, 0, 1, 4, 4}, {4, 2, 4, 1}, {21, 22, 21, 23}, Drumming::Shaker},
        {Mode::Lydian, themeB, {2, 3, 2, 1}, {14, 15, 14, 16}, Drumming::Full, kSecondCounter},
        {Mode::Ionian, themeA, {3, 0, 3, 2}, {11, 12, 11, 17}, Drumming::Full, kCounter},
        {Mode::Ionian, {0, 4, 5, 3}, {3, 0}, {11, 17}, Drumming::Shaker},
        {Mode::Ionian, {0, 4, 3, 0}, {}, {}, Drumming::None, kNoBass},
    };
}

// About three minutes of the marimba in A: the Dorian theme, the Aeolian
// theme, the first again in the flute with the marimba under it, a bare
// bridge, the second theme in the flute and the first in full before the
// close.
std::vector<Section> GameTwoSections() {
    const std::vector<int> themeA{0, 3, 0, 3, 6, 3, 0, 0};
    const std::vector<int> themeB{5, 6, 0, 2, 5, 6, 3, 4};
    return {
        {Mode::Dorian, {0, 3, 0, 3}, {}, {}, Drumming::None, kNoBass},
        {Mode::Dorian, themeA, {3, 4, 3, 1}, {21, 22, 21, 23}, Drumming::Shaker},
        {Mode::Aeolian, themeB, {2, 3, 2, 1}, {24, 25, 24, 27}, Drumming::Full},
        {Mode::Dorian, themeA, {3, 4, 3, 1}, {21, 22, 21, 26}, Drumming::Shaker, kSecondCounter},
        {Mode::Dorian,
         {3, 4, 0, 6, 3, 4, 1, 4},
         {3, 3, 2, 3},
         {28, 29, 28, 30},
         Drumming::None,
         kSparse},
        {Mode::Aeolian, themeB, {2, 3, 2, 1}, {24, 25, 24, 27}, Drumming::Shaker, kSecond},
        {Mode::Dorian, themeA, {3, 4, 3, 1}, {21, 22, 21, 26}, Drumming::Full, kCounter},
        {Mode::Dorian, {0, 3, 6, 0}, {}, {}, Drumming::None, kNoBass},
    };
}

} // namespace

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
    s.second = Timbre::Marimba();
    s.secondLevel = 0.45f;
    s.sections = TitleSections();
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
    s.second = Timbre::Celesta();
    s.secondLevel = 0.32f;
    s.sections = GameOneSections();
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
    s.second = Timbre::Flute();
    s.secondLevel = 0.30f;
    s.sections = GameTwoSections();
    return s;
}

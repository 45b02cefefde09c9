/*
 * Renders a whole music track from a TrackStyle into one stereo buffer. Render walks the sections
 * in order and keeps count of the bars, so each section knows where it starts. Within a section
 * the accompaniment is laid down bar by bar, then the melodies phrase by phrase, all summed into
 * the same buffer. Reverb and fades come last, over the finished mix. The voices and melodies take
 * their seeds from the style.
 */
#include "Composer.h"

#include "Reverb.h"
#include "Voice.h"

Composer::Composer(const TrackStyle& style) : m_style(style), m_drums(style.seed) {}

// Each chord lasts one bar, so the number of chords is the length in bars.
int Composer::BarCount() const {
    int bars = 0;
    for (const Section& section : m_style.sections)
        bars += static_cast<int>(section.chords.size());
    return bars;
}

AudioBuffer Composer::Render() {
    // The extra seconds after the last bar leave room for notes and reverb to die away.
    AudioBuffer out(2, kRate, BarStart(BarCount()) + kTailSeconds);
    int bar = 0;
    for (const Section& section : m_style.sections) {
        RenderSection(section, bar, out);
        bar += static_cast<int>(section.chords.size());
    }
    // The reverb must come before the fades: applied after them, it would ring on past the point
    // where the track should be silent.
    Reverb(kRate, m_style.reverbRoom, 0.45).Apply(out, static_cast<float>(m_style.reverbWet));
    out.FadeIn(0.05);
    out.FadeOut(3.0);
    return out;
}

void Composer::RenderSection(const Section& section, int firstBar, AudioBuffer& out) {
    const Key key(m_style.tonicMidi, section.mode);
    const int last = BarCount() - 1;
    for (size_t i = 0; i < section.chords.size(); ++i) {
        const Bar bar{firstBar + static_cast<int>(i), section.chords[i], key, section.drums,
                      section.voicing};
        // Each pad chord is held 0.1 s into the next bar so that the harmony has no gap. The last
        // bar has no successor and stops on its fourth beat.
        Pad(bar, bar.index == last ? 4 * Beat() : 4 * Beat() + 0.1, out);
        // The first and the last bar are the pad alone, so both ends of the
        // track are near silence and it can start again from the top.
        const bool inner = bar.index > 0 && bar.index < last;
        if (inner && bar.voicing.bass)
            Bass(bar, out);
        if (inner && bar.voicing.arpeggio)
            Arpeggio(bar, out);
        Percussion(bar, out);
    }
    for (size_t phrase = 0; phrase < section.phraseRhythms.size(); ++phrase) {
        Lead(section, firstBar, static_cast<int>(phrase), out);
        if (section.voicing.counter)
            Counter(section, firstBar, static_cast<int>(phrase), out);
    }
}

// Moves a note by whole octaves into low..low + 11. With low at 36, a 60 goes down to 48 and then
// to 36, and a 35 goes up to 47.
int Composer::IntoOctave(int midi, int low) const {
    while (midi < low)
        midi += 12;
    while (midi >= low + 12)
        midi -= 12;
    return midi;
}

void Composer::Pad(const Bar& bar, double held, AudioBuffer& out) {
    Voice voice(m_style.pad, m_style.seed + bar.index);
    // There is one place per chord note, so a chord here may have at most three notes.
    const float pans[] = {-0.5f, 0.1f, 0.5f};
    const std::vector<int> chord = bar.key.Chord(bar.root);
    for (size_t i = 0; i < chord.size(); ++i) {
        // Each note is folded into the same octave by itself, so the pad stays in one register as
        // the chords change, and the root need not be its lowest note.
        const int midi = IntoOctave(bar.key.Midi(chord[i]), m_style.padLowMidi);
        voice.Play({BarStart(bar.index), held, Key::Hz(midi), m_style.padLevel, pans[i]}, out);
    }
}

void Composer::Bass(const Bar& bar, AudioBuffer& out) {
    Voice voice(m_style.bass, m_style.seed);
    const int root = IntoOctave(bar.key.Midi(bar.root), 36);
    // Four scale degrees above the root is the fifth. It is folded separately, so it may lie below
    // the root.
    const int fifth = IntoOctave(bar.key.Midi(bar.root + 4), 36);
    const double start = BarStart(bar.index);
    const float level = m_style.bassLevel;
    voice.Play({start, 1.8 * Beat(), Key::Hz(root), level, 0.0f}, out);
    // The note starts on beat 2 and is held until 3.2, clear of the short root at 3.5 that leads
    // into the next bar.
    voice.Play({start + 2 * Beat(), 1.2 * Beat(), Key::Hz(fifth), level * 0.8f, 0.0f}, out);
    voice.Play({start + 3.5 * Beat(), 0.4 * Beat(), Key::Hz(root), level * 0.6f, 0.0f}, out);
}

void Composer::Arpeggio(const Bar& bar, AudioBuffer& out) {
    static const int kOrder[] = {0, 1, 2, 3, 2, 1, 2, 1};
    Voice voice(m_style.arpeggio, m_style.seed + 7);
    const std::vector<int> chord = bar.key.Chord(bar.root + 7);
    const double step = m_style.arpeggioEighths ? 0.5 : 1.0;
    // Fills four beats: eighths run through all eight entries of kOrder, while quarters use only
    // the first four, 0 1 2 3.
    for (int i = 0; i * step < 4.0; ++i) {
        const int index = kOrder[i % 8];
        // The chord supplies indices 0 to 2; index 3 stands for its first note seven degrees
        // higher, which tops the figure.
        const int degree = index == 3 ? chord[0] + 7 : chord[index];
        const float level = m_style.arpeggioLevel * (i % 2 ? 0.7f : 1.0f);
        const float pan = i % 2 ? 0.45f : -0.35f;
        voice.Play({BarStart(bar.index) + i * step * Beat(), 0.4 * Beat(), bar.key.Hz(degree, 0),
                    level, pan},
                   out);
    }
}

void Composer::Percussion(const Bar& bar, AudioBuffer& out) {
    if (bar.drums == Drumming::None)
        return;
    const double start = BarStart(bar.index);
    const float level = m_style.drumLevel;
    // The shaker plays in every style of drumming but None, with the off-beat eighths louder (0.16
    // against 0.09). Kick and rim are added only for Full.
    for (int eighth = 0; eighth < 8; ++eighth) {
        const float accent = eighth % 2 ? 0.16f : 0.09f;
        m_drums.Shaker(out, start + eighth * 0.5 * Beat(), level * accent, 0.3f);
    }
    if (bar.drums != Drumming::Full)
        return;
    m_drums.Kick(out, start, level);
    if (m_style.kickOnThree)
        m_drums.Kick(out, start + 2 * Beat(), level * 0.8f);
    if (m_style.rimOnBackbeat) {
        m_drums.Rim(out, start + Beat(), level * 0.25f, -0.2f);
        m_drums.Rim(out, start + 3 * Beat(), level * 0.25f, -0.2f);
    }
}

// The tune in the lead or, for a variation, in the second voice.
void Composer::Lead(const Section& section, int firstBar, int phrase, AudioBuffer& out) {
    const bool second = section.voicing.secondVoice;
    // The variation swaps both timbre and level. Counter makes the opposite choice from the same
    // flag, so the two lines never share an instrument setting.
    const Line line{second ? m_style.second : m_style.lead,
                    second ? m_style.secondLevel : m_style.leadLevel, section.voicing.leadOctave,
                    0.05f, m_style.seed + 99};
    PlayPhrase(section, firstBar, phrase, Melody(m_style.melodyLow, m_style.melodyHigh),
               section.phraseRhythms[phrase], section.phraseSeeds[phrase], line, out);
}

// A slow line in the other instrument, below the tune and softer, on the
// other side of the stereo field.
void Composer::Counter(const Section& section, int firstBar, int phrase, AudioBuffer& out) {
    const bool second = section.voicing.secondVoice;
    const Line line{second ? m_style.lead : m_style.second,
                    0.6f * (second ? m_style.leadLevel : m_style.secondLevel), 0, -0.4f,
                    m_style.seed + 199};
    const int slowRhythm = 3;
    // The range hangs on melodyLow, from 5 below it to 3 above, so it can overlap the bottom of
    // the tune. The shifted seed keeps the line from being drawn with the tune's own seed.
    PlayPhrase(section, firstBar, phrase, Melody(m_style.melodyLow - 5, m_style.melodyLow + 3),
               slowRhythm, section.phraseSeeds[phrase] + 1000, line, out);
}

void Composer::PlayPhrase(const Section& section, int firstBar, int phrase, const Melody& melody,
                          int rhythm, uint32_t seed, const Line& line, AudioBuffer& out) {
    const Key key(m_style.tonicMidi, section.mode);
    // A phrase covers two bars: phrase 2 uses chords 4 and 5 and starts four bars into the
    // section. A section therefore needs two chords for every phrase rhythm, and a seed for each
    // as well.
    const int chords[2] = {section.chords[2 * phrase], section.chords[2 * phrase + 1]};
    // Phrases work in pairs, with the second of each pair asking the melody for a cadence.
    const bool cadence = phrase % 2 == 1;
    Voice voice(line.timbre, line.seed);
    const double start = BarStart(firstBar + 2 * phrase);
    for (const MelodyNote& n : melody.Phrase(chords, rhythm, seed, cadence)) {
        // Notes are held for nine tenths of their length, which leaves a small gap before the next
        // one.
        voice.Play({start + n.beat * Beat(), n.length * 0.9 * Beat(), key.Hz(n.degree, line.octave),
                    line.level * n.accent, line.pan},
                   out);
    }
}

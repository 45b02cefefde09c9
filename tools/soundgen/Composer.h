#pragma once
// Turns a track's style into music: for every bar a pad chord, a bass line,
// an arpeggio and percussion, the melody phrase by phrase on top (in the
// lead or the second voice, with a slower counter-melody under it where the
// section asks), then the whole in a small reverberant room. The first bar
// is the pad alone rising out of silence and the last seconds fade out to
// silence, so the end runs back into the start without a click.
#include "AudioBuffer.h"
#include "Drums.h"
#include "Key.h"
#include "Melody.h"
#include "TrackStyle.h"

class Composer {
public:
    static constexpr int kRate = 44100;
    static constexpr double kTailSeconds = 3.5;

    explicit Composer(const TrackStyle& style);
    AudioBuffer Render();

private:
    struct Bar {
        int index;
        int root;
        Key key;
        Drumming drums;
        Voicing voicing;
    };
    // One instrument's line of melody: its sound, level, register and place.
    struct Line {
        const Timbre& timbre;
        float level;
        int octave;
        float pan;
        uint32_t seed;
    };

    void RenderSection(const Section& section, int firstBar, AudioBuffer& out);
    void Pad(const Bar& bar, double held, AudioBuffer& out);
    void Bass(const Bar& bar, AudioBuffer& out);
    void Arpeggio(const Bar& bar, AudioBuffer& out);
    void Percussion(const Bar& bar, AudioBuffer& out);
    void Lead(const Section& section, int firstBar, int phrase, AudioBuffer& out);
    void Counter(const Section& section, int firstBar, int phrase, AudioBuffer& out);
    void PlayPhrase(const Section& section, int firstBar, int phrase, const Melody& melody,
                    int rhythm, uint32_t seed, const Line& line, AudioBuffer& out);
    int BarCount() const;
    double Beat() const { return 60.0 / m_style.bpm; }
    double BarStart(int bar) const { return bar * 4 * Beat(); }
    int IntoOctave(int midi, int low) const;

    const TrackStyle& m_style;
    Drums m_drums;
};

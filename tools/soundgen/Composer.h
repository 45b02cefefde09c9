#pragma once
// Turns a track's style into music: for every bar a pad chord, a bass line,
// an arpeggio and percussion, the melody phrase by phrase on top, then the
// whole in a small reverberant room. The track starts softly and its last
// seconds fade out, so that it can start again from the top unnoticed.
#include "AudioBuffer.h"
#include "Drums.h"
#include "Key.h"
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
    };

    void RenderSection(const Section& section, int firstBar, AudioBuffer& out);
    void Pad(const Bar& bar, double held, AudioBuffer& out);
    void Bass(const Bar& bar, AudioBuffer& out);
    void Arpeggio(const Bar& bar, AudioBuffer& out);
    void Percussion(const Bar& bar, AudioBuffer& out);
    void Lead(const Section& section, int firstBar, int phrase, AudioBuffer& out);
    int BarCount() const;
    double Beat() const { return 60.0 / m_style.bpm; }
    double BarStart(int bar) const { return bar * 4 * Beat(); }
    int IntoOctave(int midi, int low) const;

    const TrackStyle& m_style;
    Drums m_drums;
};

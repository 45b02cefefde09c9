#pragma once
// The game's four sound effects, mono at 44100 Hz and levelled: the click of
// buttons and notches, the pop of a cleared group (played from half to
// double speed in cascades), the creak of growing vines and the gentle
// falling phrase of a lost game (played at double gain).
#include "AudioBuffer.h"

class EffectSynth {
public:
    static constexpr int kRate = 44100;

    static AudioBuffer Click();
    static AudioBuffer Pop();
    static AudioBuffer Creak();
    static AudioBuffer GameLost();

private:
    static void AddSparkle(AudioBuffer& out, double start, double hz, float level);
    static float CreakPulse(double t, double* phase);
};

#pragma once
// A sound engine that remembers what it was asked to play instead of
// playing it.
#include "media/SoundEngine.h"

#include <vector>

class RecordingSoundEngine : public SoundEngine {
public:
    struct Played {
        ALuint buffer;
        float gain, pitch;
    };
    void PlaySound(ALuint buffer, float gain, float pitch) override {
        played.push_back({buffer, gain, pitch});
    }
    std::vector<Played> played;
};

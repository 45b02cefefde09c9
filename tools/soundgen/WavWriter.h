#pragma once
// Writes a canonical RIFF WAVE file: 16-bit PCM, the "fmt " chunk and then
// the "data" chunk, samples rounded from -1..1 and held within range.
#include "AudioBuffer.h"

#include <string>

class WavWriter {
public:
    static void Write(const std::string& path, const AudioBuffer& sound);
};

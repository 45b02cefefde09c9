#include "media/WavReader.h"

#include <cstddef>
#include <cstdint>

namespace {

size_t FrameBytes(ALenum format) {
    return format == AL_FORMAT_MONO8 ? 1 : format == AL_FORMAT_STEREO16 ? 4 : 2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const WavReader wav(data, size);
    const uint8_t* samples = wav.Samples();
    if (samples == nullptr) {
        if (wav.SampleBytes() != 0 || wav.Problem().empty())
            __builtin_trap();
        return 0;
    }
    // The samples lie within the bytes, in whole frames.
    if (samples < data || wav.SampleBytes() > size_t(data + size - samples) ||
        wav.SampleBytes() % FrameBytes(wav.Format()) != 0 || !wav.Problem().empty())
        __builtin_trap();
    // Touch every sample so the sanitizer sees any byte out of place.
    unsigned sum = 0;
    for (size_t i = 0; i < wav.SampleBytes(); ++i)
        sum += samples[i];
    return sum == 0x7FFFFFFF ? 1 : 0;
}

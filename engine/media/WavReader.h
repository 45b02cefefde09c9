#pragma once
// Reader of RIFF WAVE sounds held in memory: the 12-byte RIFF header, then
// chunks of a 4-byte identifier, a 4-byte little-endian size and data padded
// to an even length. Only PCM (format tag 1) is played: the "fmt " chunk gives
// the OpenAL format and frequency, and the first "data" chunk after it gives
// the samples. Everything else is skipped. Without a PCM "fmt " chunk before
// the samples the sound stays AL_FORMAT_MONO16 at 22050 Hz with no samples.
//
// The walk never leaves the given bytes: it ends where the RIFF size or the
// bytes end, whichever comes first, and a "data" chunk that claims more than
// is there keeps the whole sample frames that are. The samples are not
// copied; they point into the given bytes. No OpenAL call is made here.
#include <AL/al.h>
#include <cstddef>
#include <cstdint>
#include <string>

class WavReader {
public:
    WavReader(const uint8_t* data, size_t size);

    ALenum Format() const { return m_format; }
    int Frequency() const { return m_frequency; }
    // As the PCM "fmt " chunk says; 0 without one.
    int Channels() const { return m_channels; }
    int Bits() const { return m_bits; }
    // Within the given bytes; nullptr and 0 when no samples were taken. The
    // size is a whole number of sample frames of Format().
    const uint8_t* Samples() const { return m_samples; }
    size_t SampleBytes() const { return m_sampleBytes; }
    // Why no samples were taken; empty when they were.
    const std::string& Problem() const { return m_problem; }

private:
    struct Chunk {
        uint32_t id;
        const uint8_t* body;
        size_t size; // the part of the declared size that lies within the bytes
    };

    void Walk(const uint8_t* data, size_t end);
    // false once the samples are taken: nothing after them can change them.
    bool Take(const Chunk& chunk);
    void ReadFormat(const Chunk& chunk);
    void ReadData(const Chunk& chunk);
    void ExplainMissingSamples();

    ALenum m_format = AL_FORMAT_MONO16;
    int m_frequency = 22050;
    int m_channels = 0;
    int m_bits = 0;
    const uint8_t* m_samples = nullptr;
    size_t m_sampleBytes = 0;
    std::string m_problem;

    bool m_sawFormat = false;
    int m_formatTag = 0;
    bool m_pcm = false;
    bool m_dataBeforeFormat = false;
};

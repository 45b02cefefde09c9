#include "media/WavReader.h"

#include <algorithm>
#include <climits>

namespace {

constexpr size_t kRiffHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormatMinimum = 16;

constexpr uint32_t Id(const char (&text)[5]) {
    return uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 |
           uint32_t(uint8_t(text[2])) << 16 | uint32_t(uint8_t(text[3])) << 24;
}

uint32_t Le16(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}

uint32_t Le32(const uint8_t* p) {
    return Le16(p) | Le16(p + 2) << 16;
}

size_t FrameBytes(ALenum format) {
    switch (format) {
    case AL_FORMAT_MONO8:
        return 1;
    case AL_FORMAT_STEREO16:
        return 4;
    default:
        return 2;
    }
}

} // namespace

WavReader::WavReader(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kRiffHeaderSize || Le32(data) != Id("RIFF") ||
        Le32(data + 8) != Id("WAVE")) {
        m_problem = "not a RIFF WAVE file";
        return;
    }
    // The RIFF size counts everything after its own field; a file may claim
    // more than it holds, never make the walk go further than it does.
    const uint64_t claimed = uint64_t(Le32(data + 4)) + 8;
    Walk(data, static_cast<size_t>(std::min<uint64_t>(claimed, size)));
    if (m_samples == nullptr)
        ExplainMissingSamples();
}

void WavReader::Walk(const uint8_t* data, size_t end) {
    size_t at = kRiffHeaderSize;
    while (end >= at && end - at >= kChunkHeaderSize) { // a RIFF size under 4 ends at once
        const uint32_t declared = Le32(data + at + 4);
        const size_t body = at + kChunkHeaderSize;
        const Chunk chunk{Le32(data + at), data + body, std::min<size_t>(declared, end - body)};
        if (!Take(chunk))
            return;
        // Odd sizes are followed by a padding byte. Past the end ends the walk.
        const uint64_t next = uint64_t(body) + declared + (declared & 1);
        if (next >= end)
            return;
        at = static_cast<size_t>(next);
    }
}

bool WavReader::Take(const Chunk& chunk) {
    if (chunk.id == Id("fmt "))
        ReadFormat(chunk);
    else if (chunk.id == Id("data"))
        ReadData(chunk);
    return m_samples == nullptr;
}

void WavReader::ReadFormat(const Chunk& chunk) {
    if (chunk.size < kFormatMinimum)
        return; // too short to hold a format: as if it were not there
    const uint8_t* p = chunk.body;
    m_sawFormat = true;
    m_formatTag = static_cast<int>(Le16(p));
    m_pcm = m_formatTag == 1;
    if (!m_pcm)
        return;
    m_channels = static_cast<int>(Le16(p + 2));
    m_bits = static_cast<int>(Le16(p + 14));
    m_frequency = static_cast<int>(std::min<uint32_t>(Le32(p + 4), INT_MAX));
    if (m_channels == 1)
        m_format = m_bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    else
        m_format = m_bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

void WavReader::ReadData(const Chunk& chunk) {
    if (!m_pcm) {
        m_dataBeforeFormat = true;
        return;
    }
    // OpenAL takes whole sample frames only; a ragged end is dropped.
    const size_t frame = FrameBytes(m_format);
    m_samples = chunk.body;
    m_sampleBytes = chunk.size - chunk.size % frame;
}

void WavReader::ExplainMissingSamples() {
    if (!m_sawFormat)
        m_problem = "no \"fmt \" chunk";
    else if (!m_pcm)
        m_problem = "format tag " + std::to_string(m_formatTag) + " is not PCM";
    else if (m_dataBeforeFormat)
        m_problem = "the \"data\" chunk comes before the \"fmt \" chunk";
    else
        m_problem = "no \"data\" chunk";
}

/*
 * Emits the header field by field, low byte first whatever the host's byte order, then the samples
 * in buffer order.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

void Put32(std::ofstream& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void Put16(std::ofstream& out, uint16_t value) {
    out.put(static_cast<char>(value & 0xFF));
    out.put(static_cast<char>(value >> 8));
}

} // namespace

void WavWriter::Write(const std::string& path, const AudioBuffer& sound) {
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    const uint16_t channels = static_cast<uint16_t>(sound.Channels());
    const uint32_t dataBytes = static_cast<uint32_t>(sound.Samples().size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, channels);
    Put32(out, static_cast<uint32_t>(sound.Rate()));
    Put32(out, static_cast<uint32_t>(sound.Rate()) * channels * 2);
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : sound.Samples()) {
        // Clamping comes before scaling so that the value fits 16 bits: 1.5 is held to 1.0 and
        // written as 32767, and -1.0 becomes -32767.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(value)));
    }
    if (!out)
        throw std::runtime_error("could not finish " + path);
}

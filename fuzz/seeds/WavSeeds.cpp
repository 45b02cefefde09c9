// Seeds for the WAV reader: PCM sounds of each layout, and the chunk orders
// and sizes the reader has to walk past.
#include "TempDir.h"

#include <fstream>
#include <string>

namespace {

void Save(const std::string& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Format(unsigned tag, unsigned channels, uint32_t rate, unsigned bits) {
    // Bytes in one frame of all channels: 16-bit stereo gives 4, so at 44100 frames a second the
    // byte rate is 176400.
    const unsigned block = channels * bits / 8;
    Bytes fmt;
    fmt.Text("fmt ").U32(16).U16(tag).U16(channels).U32(rate).U32(rate * block).U16(block);
    return fmt.U16(bits).data;
}

std::vector<uint8_t> Chunk(const char* id, size_t size, uint8_t fill) {
    Bytes chunk;
    // The size field holds the true size, but the body is padded to an even length: size 33 is
    // followed by 34 bytes.
    chunk.Text(id).U32(static_cast<uint32_t>(size)).Fill(size + size % 2, fill);
    return chunk.data;
}

std::vector<uint8_t> Wave(const std::vector<std::vector<uint8_t>>& chunks) {
    Bytes body;
    body.Text("WAVE");
    for (const auto& chunk : chunks)
        body.Raw(chunk);
    // The RIFF size counts "WAVE" and the chunks, not the eight bytes of the tag and the size
    // itself.
    return Bytes().Text("RIFF").U32(static_cast<uint32_t>(body.data.size())).Raw(body.data).data;
}

} // namespace

void WriteWavSeeds(const std::string& dir) {
    Save(dir, "mono8.wav", Wave({Format(1, 1, 11025, 8), Chunk("data", 33, 0x80)}));
    Save(dir, "stereo16.wav", Wave({Format(1, 2, 44100, 16), Chunk("data", 64, 0x11)}));
    // The five-byte LIST chunk makes the reader step over a pad byte before it reaches the format.
    Save(dir, "list-first.wav",
         Wave({Chunk("LIST", 5, 'a'), Format(1, 1, 22050, 16), Chunk("data", 20, 0x22)}));
    Save(dir, "data-first.wav", Wave({Chunk("data", 8, 0x33), Format(1, 2, 8000, 8)}));
    // Format tag 3 is floating point, unlike the PCM tag 1 of the others.
    Save(dir, "float.wav", Wave({Format(3, 2, 48000, 32), Chunk("data", 16, 0x44)}));
}

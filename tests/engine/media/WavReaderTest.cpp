/*
 * WAV files assembled chunk by chunk in memory check how the reader walks a RIFF file, which
 * format it reports and where it finds the samples. The helpers nest: a chunk builder wraps bytes,
 * a format builder uses it, and the RIFF builder joins chunks behind the file header. Sizes can be
 * declared falsely at both the chunk and the file level, which lets the tests cover cut and
 * overlong files. Samples are compared by address, since the reader points into the caller's
 * buffer, which must therefore outlive it.
 */
#include "media/WavReader.h"
#include "SoundFixtures.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

// This value cannot be passed as a literal RIFF size, so the absurd size case below uses one less.
constexpr uint32_t kWholeBody = 0xFFFFFFFF; // marks "size the RIFF header by its body"

// A chunk as written: identifier, declared size, the bytes that follow (with
// any padding spelt out by the test).
std::vector<uint8_t> Chunk(const char* id, uint32_t declared, const std::vector<uint8_t>& bytes) {
    // The declared size is written unchecked, so it may be larger than the bytes that follow or
    // leave a padding byte uncounted.
    return Bytes().Text(id).U32(declared).Raw(bytes).data;
}

// Declares the true size and adds no padding, so a chunk with an odd number of bytes needs the
// overload above.
std::vector<uint8_t> Chunk(const char* id, const std::vector<uint8_t>& bytes) {
    return Chunk(id, static_cast<uint32_t>(bytes.size()), bytes);
}

// Block is the bytes in one frame: stereo 16-bit gives 2 * 16 / 8 = 4, and at 8000 Hz the byte
// rate is 32000. The body is 16 bytes, so the whole chunk takes 24, a figure the expected offsets
// below rely on.
std::vector<uint8_t> Format(unsigned tag, unsigned channels, uint32_t rate, unsigned bits) {
    const unsigned block = channels * bits / 8;
    return Chunk(
        "fmt ",
        Bytes().U16(tag).U16(channels).U32(rate).U32(rate * block).U16(block).U16(bits).data);
}

// A RIFF size leaves out the first eight bytes but counts the WAVE tag, so a file holding one
// format chunk declares 4 + 24 = 28.
std::vector<uint8_t> Riff(const std::vector<std::vector<uint8_t>>& chunks,
                          uint32_t riffSize = kWholeBody) {
    Bytes body;
    body.Text("WAVE");
    for (const auto& chunk : chunks)
        body.Raw(chunk);
    const uint32_t size = riffSize == kWholeBody ? uint32_t(body.data.size()) : riffSize;
    return Bytes().Text("RIFF").U32(size).Raw(body.data).data;
}

// Eight bytes are even, so no padding is needed, and they make four whole frames of mono 16-bit
// sound.
const std::vector<uint8_t> kSamples = {1, 2, 3, 4, 5, 6, 7, 8};

} // namespace

TEST(WavReader, PcmFormatsBecomeTheirOpenAlFormatsWithSamplesInPlace) {
    const struct {
        int channels, bits, rate;
        ALenum format;
    } cases[] = {
        {1, 8, 11025, AL_FORMAT_MONO8},
        {2, 8, 22050, AL_FORMAT_STEREO8},
        {1, 16, 44100, AL_FORMAT_MONO16},
        {2, 16, 8000, AL_FORMAT_STEREO16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
        const size_t frames = 101; // odd, so 8-bit mono needs a padding byte
        const auto wav = SoundFixtures::WavTone(c.channels, c.bits, c.rate, frames);
        const WavReader reader(wav.data(), wav.size());
        EXPECT_EQ(reader.Format(), c.format);
        EXPECT_EQ(reader.Frequency(), c.rate);
        EXPECT_EQ(reader.Channels(), c.channels);
        EXPECT_EQ(reader.Bits(), c.bits);
        EXPECT_EQ(reader.Problem(), "");
        // Must hold before the next check, which reads through the pointer. The 44 is 12 bytes of
        // RIFF header, 24 of format chunk and 8 of data chunk header.
        ASSERT_EQ(reader.Samples(), wav.data() + 44);
        EXPECT_EQ(std::vector<uint8_t>(reader.Samples(), reader.Samples() + reader.SampleBytes()),
                  SoundFixtures::ToneSamples(c.channels, c.bits, c.rate, frames));
    }
}

TEST(WavReader, ChunkWalkStaysWithinTheBytesAndTakesOnlyPcmSamples) {
    // The rate differs from the 22050 Hz fallback, so the reported frequency shows whether this
    // chunk was read, which the format alone cannot since both are mono 16-bit.
    const auto fmtMono16 = Format(1, 1, 16000, 16);
    const struct {
        const char* what;
        std::vector<uint8_t> wav;
        ALenum format;
        int frequency;
        // Counted from the start of the file. With the padded LIST chunk first, that is 12 for the
        // RIFF header, 8 + 3 + 1 for LIST, 24 for the format and 8 for the data header, so 56.
        long samplesAt; // offset of the samples in the file; -1 for none
        // Cut down to whole frames: five bytes of mono 16-bit leave 4, and seven bytes of stereo
        // 16-bit also leave 4.
        size_t sampleBytes;
        // Empty exactly in the cases that yield samples. When a bad chunk size ends the walk
        // early, the message names the first thing not found, so an overlong LIST before the
        // format chunk reports the missing "fmt " and not the size.
        const char* problem;
    } cases[] = {
        {"odd-sized chunk: its padding byte is skipped",
         Riff({Chunk("LIST", 3, {9, 9, 9, 0}), fmtMono16, Chunk("data", kSamples)}),
         AL_FORMAT_MONO16, 16000, 12 + 12 + 24 + 8, 8, ""},
        {"unknown chunks between are skipped",
         Riff({fmtMono16, Chunk("fact", {0, 0, 0, 0}), Chunk("LIST", {}), Chunk("data", kSamples)}),
         AL_FORMAT_MONO16, 16000, 12 + 24 + 12 + 8 + 8, 8, ""},
        {"data before fmt gives no samples", Riff({Chunk("data", kSamples), fmtMono16}),
         AL_FORMAT_MONO16, 16000, -1, 0, "the \"data\" chunk comes before the \"fmt \" chunk"},
        {"no fmt keeps 22050 Hz mono 16-bit", Riff({Chunk("data", kSamples)}), AL_FORMAT_MONO16,
         22050, -1, 0, "no \"fmt \" chunk"},
        {"non-PCM format tag", Riff({Format(3, 2, 48000, 32), Chunk("data", kSamples)}),
         AL_FORMAT_MONO16, 22050, -1, 0, "format tag 3 is not PCM"},
        {"fmt chunk too short to hold a format",
         Riff({Chunk("fmt ", {1, 0, 2, 0, 0x44, 0xAC}), Chunk("data", kSamples)}), AL_FORMAT_MONO16,
         22050, -1, 0, "no \"fmt \" chunk"},
        {"no data chunk", Riff({fmtMono16}), AL_FORMAT_MONO16, 16000, -1, 0, "no \"data\" chunk"},
        {"data size past the end keeps the whole frames that are there",
         Riff({fmtMono16, Chunk("data", 1000, {1, 2, 3, 4, 5})}), AL_FORMAT_MONO16, 16000, 44, 4,
         ""},
        {"ragged stereo 16-bit end is dropped",
         Riff({Format(1, 2, 8000, 16), Chunk("data", 7, {1, 2, 3, 4, 5, 6, 7, 0})}),
         AL_FORMAT_STEREO16, 8000, 44, 4, ""},
        {"absurd RIFF size stops at the end of the bytes",
         Riff({fmtMono16, Chunk("data", kSamples)}, 0xFFFFFFFF - 1), AL_FORMAT_MONO16, 16000, 44, 8,
         ""},
        {"chunks after the RIFF size are not read",
         Riff({fmtMono16, Chunk("data", kSamples)}, 4 + 24), AL_FORMAT_MONO16, 16000, -1, 0,
         "no \"data\" chunk"},
        {"RIFF size below the WAVE tag", Riff({fmtMono16, Chunk("data", kSamples)}, 2),
         AL_FORMAT_MONO16, 22050, -1, 0, "no \"fmt \" chunk"},
        {"chunk size past the end ends the walk",
         Riff({Chunk("LIST", 0xFFFFFFF0, {}), fmtMono16, Chunk("data", kSamples)}),
         AL_FORMAT_MONO16, 22050, -1, 0, "no \"fmt \" chunk"},
        {"a cut chunk header at the end is ignored", Riff({fmtMono16, Bytes().Text("dat").data}),
         AL_FORMAT_MONO16, 16000, -1, 0, "no \"data\" chunk"},
        {"a later fmt cannot change samples already taken",
         Riff({fmtMono16, Chunk("data", kSamples), Format(1, 2, 8000, 8)}), AL_FORMAT_MONO16, 16000,
         44, 8, ""},
        {"truncated header", Bytes().Text("RIFF").U32(100).Text("WAV").data, AL_FORMAT_MONO16,
         22050, -1, 0, "not a RIFF WAVE file"},
        {"not RIFF", Bytes().Text("RIFX").U32(4).Text("WAVE").data, AL_FORMAT_MONO16, 22050, -1, 0,
         "not a RIFF WAVE file"},
        {"no bytes", {}, AL_FORMAT_MONO16, 22050, -1, 0, "not a RIFF WAVE file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In the case without bytes the vector may hand over a null pointer with size 0, and the
        // reader must still report its fallback format.
        const WavReader reader(c.wav.data(), c.wav.size());
        EXPECT_EQ(reader.Format(), c.format);
        EXPECT_EQ(reader.Frequency(), c.frequency);
        // Without samples the pointer must be null, not an address inside the buffer with a size
        // of zero.
        if (c.samplesAt < 0)
            EXPECT_EQ(reader.Samples(), nullptr);
        else
            EXPECT_EQ(reader.Samples(), c.wav.data() + c.samplesAt);
        EXPECT_EQ(reader.SampleBytes(), c.sampleBytes);
        EXPECT_EQ(reader.Problem(), c.problem);
    }
}

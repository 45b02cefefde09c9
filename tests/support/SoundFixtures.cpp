/*
 * Generates sine tones as raw samples, WAV or Ogg Vorbis bytes, and reads back what OpenAL Soft
 * has written to a wave file. The generators all take their signal from ToneAt, so the formats can
 * be compared with each other. RecordOpenAlTo has to run before OpenAL reads its configuration;
 * once the recording is written, ReadRecording turns it into floats that Peak can measure.
 */
#include "SoundFixtures.h"

#include "TempDir.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace {

constexpr double kPi = 3.14159265358979323846;

float ToneAt(size_t frame, int channel, int rate) {
    // The right channel is a fifth above, so channel swaps would show.
    const double hz = channel == 0 ? 440.0 : 660.0;
    // The phase comes from the absolute frame number, so a tone computed in pieces runs on without
    // a jump.
    return static_cast<float>(0.5 * std::sin(2.0 * kPi * hz * double(frame) / rate));
}

// Starts at the last byte, the most significant one: 0x44, 0xAC gives 0xAC44, or 44100. At most 4
// bytes fit.
uint32_t Le(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

// Encoding state of libvorbisenc and libogg, torn down in the right order.
class OggWriter {
public:
    OggWriter(int channels, int rate) : m_channels(channels), m_rate(rate) {
        vorbis_info_init(&m_info);
        if (vorbis_encode_init_vbr(&m_info, channels, rate, 0.3f) != 0) {
            // The destructor does not run when a constructor throws, so the one structure set up
            // so far is cleared here.
            vorbis_info_clear(&m_info);
            throw std::runtime_error("libvorbisenc refused the tone's settings");
        }
        vorbis_comment_init(&m_comment);
        vorbis_analysis_init(&m_dsp, &m_info);
        vorbis_block_init(&m_dsp, &m_block);
        // A fixed serial number, where a random one is usual, keeps the output repeatable.
        ogg_stream_init(&m_stream, 0x5A4E);
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&m_dsp, &m_comment, &header, &comments, &codebooks);
        ogg_stream_packetin(&m_stream, &header);
        ogg_stream_packetin(&m_stream, &comments);
        ogg_stream_packetin(&m_stream, &codebooks);
        ogg_page page;
        // Flushing ends the page after the three headers, since Vorbis audio must begin on a fresh
        // page.
        while (ogg_stream_flush(&m_stream, &page) != 0)
            Append(page);
    }
    ~OggWriter() {
        // The block refers to m_dsp and m_dsp to m_info, so each is cleared before what it depends
        // on.
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_dsp);
        vorbis_comment_clear(&m_comment);
        vorbis_info_clear(&m_info);
    }

    void Write(size_t frames) {
        for (size_t done = 0; done < frames;) {
            // 3000 frames go in as 1024, 1024 and 952. The encoder's buffer holds one array per
            // channel, not interleaved samples.
            const int count = static_cast<int>(std::min<size_t>(frames - done, 1024));
            float** in = vorbis_analysis_buffer(&m_dsp, count);
            for (int c = 0; c < m_channels; ++c)
                for (int i = 0; i < count; ++i)
                    in[c][i] = ToneAt(done + size_t(i), c, m_rate);
            vorbis_analysis_wrote(&m_dsp, count);
            Drain();
            done += size_t(count);
        }
        // Zero frames mark the end of the stream, so Write can be called only once per writer.
        vorbis_analysis_wrote(&m_dsp, 0);
        Drain();
    }

    std::vector<uint8_t> bytes;

private:
    void Drain() {
        while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1) {
            // The packet argument is null because finished packets come from the bitrate calls
            // below.
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&m_dsp, &packet) == 1) {
                ogg_stream_packetin(&m_stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&m_stream, &page) != 0)
                    Append(page);
            }
        }
        ogg_page page;
        // Takes out packets that do not fill a page yet, so none stay behind when Drain returns.
        while (ogg_stream_flush(&m_stream, &page) != 0)
            Append(page);
    }
    void Append(const ogg_page& page) {
        // A page points into memory that the stream reuses, so its bytes are copied at once.
        bytes.insert(bytes.end(), page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    }

    int m_channels;
    int m_rate;
    vorbis_info m_info;
    vorbis_comment m_comment;
    vorbis_dsp_state m_dsp;
    vorbis_block m_block;
    ogg_stream_state m_stream;
};

} // namespace

std::vector<uint8_t> SoundFixtures::ToneSamples(int channels, int bits, int rate, size_t frames) {
    Bytes samples;
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            const float v = ToneAt(f, c, rate);
            // 8-bit WAV samples are unsigned with silence at 128, 16-bit ones signed around 0: a
            // value of 0.5 becomes 192 or 16384. Any width other than 8 is written as 16-bit.
            if (bits == 8)
                samples.U8(static_cast<unsigned>(std::lround(128.0f + 127.0f * v)));
            else
                samples.U16(static_cast<uint16_t>(std::lround(32767.0f * v)));
        }
    return samples.data;
}

std::vector<uint8_t> SoundFixtures::WavTone(int channels, int bits, int rate, size_t frames) {
    const std::vector<uint8_t> samples = ToneSamples(channels, bits, rate, frames);
    // Bytes per frame: stereo at 16 bits gives 4, so 44100 Hz makes 176400 bytes a second.
    const unsigned block = static_cast<unsigned>(channels * bits / 8);
    Bytes wav;
    // The 36 is 4 for WAVE, 24 for the format chunk and 8 for the data chunk's header. An odd
    // sample count in bytes adds a pad byte, which counts here but not in the data chunk's own
    // size.
    wav.Text("RIFF").U32(static_cast<uint32_t>(36 + samples.size() + samples.size() % 2));
    wav.Text("WAVE").Text("fmt ").U32(16).U16(1).U16(static_cast<unsigned>(channels));
    wav.U32(static_cast<uint32_t>(rate)).U32(static_cast<uint32_t>(rate) * block).U16(block);
    wav.U16(static_cast<unsigned>(bits));
    wav.Text("data").U32(static_cast<uint32_t>(samples.size())).Raw(samples);
    if (samples.size() % 2)
        wav.U8(0);
    return wav.data;
}

std::vector<uint8_t> SoundFixtures::OggTone(int channels, int rate, size_t frames) {
    OggWriter writer(channels, rate);
    writer.Write(frames);
    return writer.bytes;
}

void SoundFixtures::RecordOpenAlTo(const std::string& configPath, const std::string& wavePath) {
    std::ofstream config(configPath);
    config << "[general]\ndrivers=wave\nfrequency=44100\nchannels=stereo\nsample-type=int16\n"
           << "[wave]\nfile=" << wavePath << "\n";
    // Closed first, so that the full text is in the file before the variable points to it.
    config.close();
    // This variable would take precedence over the drivers line in the file.
    unsetenv("ALSOFT_DRIVERS");
    setenv("ALSOFT_CONF", configPath.c_str(), 1);
}

float SoundFixtures::Recording::Peak() const {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

std::optional<SoundFixtures::Recording> SoundFixtures::ReadRecording(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    // A file that cannot be opened reads as empty and is turned away here too.
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0)
        return std::nullopt;
    Recording recording;
    int bits = 0;
    bool isFloat = false;
    for (size_t at = 12; at + 8 <= file.size();) {
        const uint8_t* chunk = file.data() + at;
        // A size that runs past the end of the file is cut back to the bytes present, so a
        // truncated recording still gives its samples.
        const size_t size = std::min<size_t>(Le(chunk + 4, 4), file.size() - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            const uint32_t tag = Le(chunk + 8, 2);
            recording.channels = static_cast<int>(Le(chunk + 10, 2));
            recording.rate = static_cast<int>(Le(chunk + 12, 4));
            bits = static_cast<int>(Le(chunk + 22, 2));
            // The extensible format names float or PCM in its sub-format.
            isFloat = tag == 3 || (tag == 0xFFFE && size >= 26 && Le(chunk + 32, 2) == 3);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Without an earlier format chunk bits is 0 and the recording comes back with no
            // samples. A partial sample at the end is dropped.
            for (size_t i = 0; i + bits / 8 <= size && bits > 0; i += size_t(bits / 8)) {
                const uint32_t raw = Le(chunk + 8 + i, bits / 8);
                float value = 0.0f;
                if (isFloat && bits == 32)
                    std::memcpy(&value, &raw, 4);
                else if (bits == 16)
                    value = static_cast<float>(static_cast<int16_t>(raw)) / 32768.0f;
                else
                    return std::nullopt;
                // Channels stay interleaved, in file order.
                recording.samples.push_back(value);
            }
            return recording;
        }
        // Chunks start at even offsets and the size leaves out the pad byte: a size of 3 moves on
        // by 8 + 3 + 1 = 12.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

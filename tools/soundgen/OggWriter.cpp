/*
 * Streams a buffer through libvorbis into a file in chunks. Write opens the file and drives an
 * Encoder in a fixed order: headers, then every chunk, then the end mark. Each stage pushes
 * packets into the Ogg stream and writes out the pages that result. Failure to open the file,
 * refused settings or a bad stream at the end is thrown as a runtime_error.
 */
#include "OggWriter.h"

#include <fstream>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace {

constexpr size_t kChunkFrames = 4096;

// The encoder's state from headers to the last page.
class Encoder {
public:
    // Keeps a reference to out, so the stream must outlive the encoder. The set-up order matters:
    // the analysis state is built on m_info, and the block on the analysis state.
    Encoder(const AudioBuffer& music, float quality, std::ofstream& out) : m_out(out) {
        vorbis_info_init(&m_info);
        if (vorbis_encode_init_vbr(&m_info, music.Channels(), music.Rate(), quality) != 0)
            throw std::runtime_error("libvorbisenc refused the settings");
        vorbis_comment_init(&m_comment);
        vorbis_comment_add_tag(&m_comment, "TITLE", "Zandrel");
        vorbis_analysis_init(&m_dsp, &m_info);
        vorbis_block_init(&m_dsp, &m_block);
        ogg_stream_init(&m_stream, OggWriter::kSerial);
    }
    ~Encoder() {
        // Released in the reverse order of set-up, since the later states lean on the earlier
        // ones; m_info goes last.
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_dsp);
        vorbis_comment_clear(&m_comment);
        vorbis_info_clear(&m_info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void Headers() {
        ogg_packet id, comment, code;
        vorbis_analysis_headerout(&m_dsp, &m_comment, &id, &comment, &code);
        ogg_stream_packetin(&m_stream, &id);
        ogg_stream_packetin(&m_stream, &comment);
        ogg_stream_packetin(&m_stream, &code);
        ogg_page page;
        // Flush forces out pages that are not yet full, so the audio begins on a fresh page after
        // the three headers, as Vorbis in Ogg requires.
        while (ogg_stream_flush(&m_stream, &page) != 0)
            WritePage(page);
    }

    // The library wants one array per channel, so the samples are taken apart here. frames must
    // not be zero, because a count of zero means the end of the stream.
    void Feed(const AudioBuffer& music, size_t first, size_t frames) {
        float** buffer = vorbis_analysis_buffer(&m_dsp, static_cast<int>(frames));
        const int channels = music.Channels();
        for (size_t f = 0; f < frames; ++f)
            for (int c = 0; c < channels; ++c)
                buffer[c][f] = music.Sample(first + f, c);
        vorbis_analysis_wrote(&m_dsp, static_cast<int>(frames));
        Drain();
    }

    void Finish() {
        // Zero marks the end and lets the encoder release its last blocks; nothing may be fed
        // afterwards.
        vorbis_analysis_wrote(&m_dsp, 0);
        Drain();
    }

private:
    void Drain() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1) {
            // The null packet hands the block to the bitrate manager, which gives the finished
            // packets back in the inner loop. Each loop runs until its stage is empty, so nothing
            // ready is left waiting.
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            while (vorbis_bitrate_flushpacket(&m_dsp, &packet) == 1) {
                ogg_stream_packetin(&m_stream, &packet);
                while (ogg_stream_pageout(&m_stream, &page) != 0)
                    WritePage(page);
            }
        }
    }

    void WritePage(const ogg_page& page) {
        m_out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        m_out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    std::ofstream& m_out;
    vorbis_info m_info;
    vorbis_comment m_comment;
    vorbis_dsp_state m_dsp;
    vorbis_block m_block;
    ogg_stream_state m_stream;
};

} // namespace

void OggWriter::Write(const std::string& path, const AudioBuffer& music, float quality) {
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    Encoder encoder(music, quality, out);
    encoder.Headers();
    // The last chunk is whatever remains: 10000 frames go in as 4096, 4096 and 1808.
    for (size_t first = 0; first < music.Frames(); first += kChunkFrames)
        encoder.Feed(music, first, std::min(kChunkFrames, music.Frames() - first));
    encoder.Finish();
    if (!out)
        throw std::runtime_error("could not finish " + path);
}

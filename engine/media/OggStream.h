#pragma once
// The music stream: an Ogg Vorbis track held whole in memory (the caller's
// bytes, never copied or freed here) decoded with libvorbisfile into four
// rotating OpenAL buffers that one source plays. Each update refills the
// buffers the source has finished with; the track has run out when a refill
// finds nothing left to decode.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <AL/al.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vorbis/vorbisfile.h>

class OggStream {
public:
    static constexpr int kBuffers = 4;
    static constexpr size_t kBufferBytes = 0x4000; // 16-bit signed little-endian samples

    // Where the decoder reads from: the track's bytes and a position in them.
    // The four callbacks handed to libvorbisfile never go outside the bytes.
    struct MemoryCursor {
        const uint8_t* data = nullptr;
        size_t position = 0;
        size_t size = 0;

        // Whole items of itemSize that still fit before the end.
        static size_t Read(void* into, size_t itemSize, size_t count, void* cursor);
        // From the start (SEEK_SET), the position (SEEK_CUR) or the end
        // (SEEK_END), clamped to 0 .. size.
        static int Seek(void* cursor, ogg_int64_t offset, int whence);
        // Lets go of the bytes (they belong to the caller).
        static int Close(void* cursor);
        static long Tell(void* cursor);
    };

    // ov_open_callbacks on the bytes through the cursor: 0 or libvorbisfile's
    // negative error code, in which case the cursor has been released. Shared
    // with the tools so they open a track exactly as the game does.
    static int OpenDecoder(OggVorbis_File* file, MemoryCursor* cursor, const uint8_t* data,
                           size_t size);
    // The text written after "Could not open Ogg stream. " for an open error.
    static const char* OpenErrorText(int code);

    OggStream() = default;
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // Opens the decoder and makes four buffers and a source for the track;
    // false when it cannot, and OpenError says why.
    bool Open(const uint8_t* data, size_t size);
    const char* OpenError() const { return m_openError; }
    // Stops the source and deletes it, its buffers and the decoder.
    void Release();
    bool IsOpen() const { return m_open; }

    // Fills all four buffers, queues them and plays; false (nothing queued)
    // when the track cannot fill them.
    bool Start();
    // One frame's refill; false once the decoder has run dry.
    bool Update();
    void Pause();
    void Resume();

    // Kept for every update, and handed to the source at once when open.
    void SetGain(float gain);
    float Gain() const { return m_gain; }

    ALuint Source() const { return m_source; }
    ALenum Format() const { return m_format; }
    long Rate() const { return m_info ? m_info->rate : 0; }

private:
    bool Refill(ALuint buffer);
    bool IsPlaying() const;
    void MakeSource();

    OggVorbis_File m_file{};
    vorbis_info* m_info = nullptr;
    vorbis_comment* m_comment = nullptr;
    MemoryCursor m_cursor;
    bool m_open = false;
    ALuint m_buffers[kBuffers] = {};
    ALuint m_source = 0;
    ALenum m_format = 0;
    float m_gain = 1.0f;
    std::array<char, kBufferBytes> m_block{};
    const char* m_openError = "";
};

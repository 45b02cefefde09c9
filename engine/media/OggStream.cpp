/*
 * Decodes a Vorbis track from the caller's memory and plays it through one OpenAL source with a
 * small ring of buffers. Open ties the decoder to the bytes through the cursor callbacks and makes
 * the OpenAL objects; Start fills and queues every buffer, and Update, called regularly after
 * that, moves played buffers back to the end of the queue. Both decode through Refill, which
 * shares one scratch block, so calls must not overlap. Release undoes Open and also runs before
 * each new Open and on destruction.
 */
#include "media/OggStream.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

OggStream::MemoryCursor& CursorOf(void* cursor) {
    return *static_cast<OggStream::MemoryCursor*>(cursor);
}

// The source never takes a negative gain; a fade driven below zero is silence.
ALfloat SourceGain(float gain) {
    return std::max(gain, 0.0f);
}

} // namespace

size_t OggStream::MemoryCursor::Read(void* into, size_t itemSize, size_t count, void* cursor) {
    MemoryCursor& c = CursorOf(cursor);
    // The zero check also guards the division below.
    if (itemSize == 0 || c.data == nullptr || c.position >= c.size)
        return 0;
    // With 6 bytes left, items of 4 and a count of 3, one item is copied and the last 2 bytes stay
    // unread.
    const size_t items = std::min(count, (c.size - c.position) / itemSize);
    std::memcpy(into, c.data + c.position, items * itemSize);
    c.position += items * itemSize;
    return items;
}

int OggStream::MemoryCursor::Seek(void* cursor, ogg_int64_t offset, int whence) {
    MemoryCursor& c = CursorOf(cursor);
    size_t base = 0;
    if (whence == SEEK_CUR)
        base = c.position;
    else if (whence == SEEK_END)
        base = c.size;
    else if (whence != SEEK_SET)
        return -1;
    // Compared before adding, so no offset can overflow the sum.
    if (offset < 0) {
        // Adding 1 before negating keeps the most negative offset representable: -3 gives 2, then
        // 3 bytes back.
        const uint64_t back = uint64_t(-(offset + 1)) + 1;
        c.position = back >= base ? 0 : base - size_t(back);
    } else {
        const uint64_t ahead = uint64_t(offset);
        // The position never passes the size, so this subtraction cannot wrap.
        c.position = ahead >= c.size - base ? c.size : base + size_t(ahead);
    }
    return 0;
}

int OggStream::MemoryCursor::Close(void* cursor) {
    CursorOf(cursor) = MemoryCursor{};
    return 0;
}

long OggStream::MemoryCursor::Tell(void* cursor) {
    return static_cast<long>(std::min<size_t>(CursorOf(cursor).position, LONG_MAX));
}

int OggStream::OpenDecoder(OggVorbis_File* file, MemoryCursor* cursor, const uint8_t* data,
                           size_t size) {
    *cursor = MemoryCursor{data, 0, size};
    const ov_callbacks callbacks = {MemoryCursor::Read, MemoryCursor::Seek, MemoryCursor::Close,
                                    MemoryCursor::Tell};
    const int result = ov_open_callbacks(cursor, file, nullptr, 0, callbacks);
    // libvorbisfile does not call the close callback when opening fails, so the cursor is cleared
    // by hand.
    if (result < 0)
        *cursor = MemoryCursor{};
    return result;
}

const char* OggStream::OpenErrorText(int code) {
    switch (code) {
    case OV_EVERSION:
        return "Vorbis version mismatch.";
    case OV_EBADHEADER:
        return "Invalid Vorbis header.";
    case OV_ENOTVORBIS:
        return "Not Vorbis data.";
    case OV_EFAULT:
        return "Internal logic fault (bug or heap/stack corruption.";
    case OV_EREAD:
        return "Read from media.";
    default:
        return "Unknown Ogg error.";
    }
}

OggStream::~OggStream() {
    Release();
}

bool OggStream::Open(const uint8_t* data, size_t size) {
    Release();
    const int result = OpenDecoder(&m_file, &m_cursor, data, size);
    if (result < 0) {
        m_openError = OpenErrorText(result);
        return false;
    }
    m_openError = "";
    m_open = true;
    // Both pointers belong to the decoder and die with ov_clear, which is why Release nulls them.
    m_info = ov_info(&m_file, -1);
    m_comment = ov_comment(&m_file, -1);
    m_format = m_info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alGenBuffers(kBuffers, m_buffers);
    MakeSource();
    return true;
}

void OggStream::MakeSource() {
    alGenSources(1, &m_source);
    // The music follows neither the listener nor the distance.
    alSource3f(m_source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSource3f(m_source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alSource3f(m_source, AL_DIRECTION, 0.0f, 0.0f, 0.0f);
    alSourcef(m_source, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    // Set now, or a muted game would hear the first frame of a new track.
    alSourcef(m_source, AL_GAIN, SourceGain(m_gain));
}

void OggStream::Release() {
    if (!m_open)
        return;
    // Stopping marks every queued buffer as processed, which lets the loop unqueue them; OpenAL
    // refuses to delete a buffer still attached to a source.
    alSourceStop(m_source);
    ALint queued = 0;
    alGetSourcei(m_source, AL_BUFFERS_QUEUED, &queued);
    for (ALint i = 0; i < queued; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
    }
    alDeleteSources(1, &m_source);
    alDeleteBuffers(kBuffers, m_buffers);
    ov_clear(&m_file); // closes the cursor too
    m_source = 0;
    std::fill(std::begin(m_buffers), std::end(m_buffers), 0u);
    m_info = nullptr;
    m_comment = nullptr;
    m_format = 0;
    m_open = false;
}

bool OggStream::Start() {
    if (IsPlaying())
        return true;
    // Queuing waits until all four are filled. At 16384 bytes each, the track must decode to more
    // than 49152 bytes, or the fourth refill finds nothing.
    for (ALuint buffer : m_buffers)
        if (!Refill(buffer))
            return false;
    alSourceQueueBuffers(m_source, kBuffers, m_buffers);
    alSourcePlay(m_source);
    return true;
}

bool OggStream::Update() {
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    alSourcef(m_source, AL_GAIN, SourceGain(m_gain));
    processed = std::clamp(processed, 0, kBuffers);
    // Taken before refilling: with all four played, the source has reached the end of its queue
    // and stopped by itself.
    const bool ranDry = processed == kBuffers;
    bool active = true;
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        // A buffer that gets no data stays off the queue, while those still queued play on after
        // false is returned.
        active = Refill(buffer);
        if (active)
            alSourceQueueBuffers(m_source, 1, &buffer);
    }
    // A source that played everything it had stops; start it again once fed.
    if (active && ranDry && !IsPlaying())
        alSourcePlay(m_source);
    return active;
}

bool OggStream::Refill(ALuint buffer) {
    size_t filled = 0;
    int section = 0;
    // ov_read may return far less than asked, so it is called until the block is full. A short
    // last block is uploaded at its actual length.
    while (filled < kBufferBytes) {
        const long got = ov_read(&m_file, m_block.data() + filled,
                                 static_cast<int>(kBufferBytes - filled), 0, 2, 1, &section);
        if (got <= 0)
            break;
        filled += static_cast<size_t>(got);
    }
    if (filled == 0)
        return false;
    // OpenAL copies the samples, so the block can be reused at once.
    alBufferData(buffer, m_format, m_block.data(), static_cast<ALsizei>(filled),
                 static_cast<ALsizei>(std::min<long>(m_info->rate, INT_MAX)));
    return true;
}

bool OggStream::IsPlaying() const {
    // Stays in place if the query fails, which then counts as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OggStream::Pause() {
    if (m_open)
        alSourcePause(m_source);
}

// Continues a paused source where it left off, but one already playing would restart from the head
// of its queue, so pair it with Pause.
void OggStream::Resume() {
    if (m_open)
        alSourcePlay(m_source);
}

void OggStream::SetGain(float gain) {
    m_gain = gain;
    if (m_open)
        alSourcef(m_source, AL_GAIN, SourceGain(m_gain));
}

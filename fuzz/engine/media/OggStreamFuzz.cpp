// The music's bytes opened and decoded through the game's memory callbacks,
// as the music stream reads a track: every sample up to a bound, a seek back
// to the start (which walks the callbacks' seeks and tells) and more samples.
#include "media/OggStream.h"

#include <cstddef>
#include <cstdint>

namespace {

// Enough to pass every page of any input this small, yet bounded in time.
constexpr long kMostBytes = 4 << 20;

long DecodeSome(OggVorbis_File* file) {
    char block[OggStream::kBufferBytes];
    long total = 0;
    int section = 0;
    while (total < kMostBytes) {
        const long got = ov_read(file, block, sizeof block, 0, 2, 1, &section);
        if (got == OV_HOLE)
            continue;
        if (got <= 0)
            break;
        // Touch the samples so the sanitizer sees any byte out of place.
        for (long i = 0; i < got; i += 64)
            total += block[i] & 1;
        total += got;
    }
    return total;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OggVorbis_File file{};
    OggStream::MemoryCursor cursor;
    if (OggStream::OpenDecoder(&file, &cursor, data, size) < 0) {
        // A refused track leaves the cursor released.
        if (cursor.data != nullptr || cursor.size != 0)
            __builtin_trap();
        return 0;
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr || info->channels < 1)
        __builtin_trap();
    DecodeSome(&file);
    if (ov_seekable(&file) && ov_pcm_seek(&file, 0) == 0)
        DecodeSome(&file);
    if (cursor.position > cursor.size)
        __builtin_trap();
    ov_clear(&file);
    return 0;
}

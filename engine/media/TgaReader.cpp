/*
 * Turns a Targa file held in memory into RGB or RGBA pixels. Decode checks the header and weighs
 * the promised pixel count against the bytes present before it allocates, then hands the sized
 * image to one of two readers. Both rely on those checks and store pixels through PutPixel, which
 * swaps blue and red.
 */
#include "media/TgaReader.h"

#include <cstring>

namespace {

constexpr size_t kHeaderSize = 18;
const uint8_t kUncompressed[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const uint8_t kRunLength[12] = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Stores one file pixel (B, G, R[, A]) as R, G, B[, A].
void PutPixel(const uint8_t* from, uint8_t* to, int bytesPerPixel) {
    to[0] = from[2];
    to[1] = from[1];
    to[2] = from[0];
    if (bytesPerPixel == 4)
        to[3] = from[3];
}

} // namespace

std::optional<imageRec> TgaReader::Decode(const uint8_t* data, size_t size, TgaHeader* header,
                                          std::string* error) {
    error->clear();
    if (data == nullptr || size < kHeaderSize)
        return std::nullopt;
    const bool uncompressed = std::memcmp(data, kUncompressed, 12) == 0;
    if (!uncompressed && std::memcmp(data, kRunLength, 12) != 0)
        return std::nullopt;
    TgaHeader h;
    // Sizes are little-endian: bytes 0x40, 0x01 give 64 + 256 = 320.
    h.width = data[12] | (data[13] << 8);
    h.height = data[14] | (data[15] << 8);
    h.bitsPerPixel = data[16];
    h.descriptor = data[17];
    h.bytesPerPixel = h.bitsPerPixel / 8;
    // Widened before multiplying, since 65535 x 65535 x 4 does not fit in 32 bits.
    h.imageSize = int64_t(h.width) * h.height * h.bytesPerPixel;
    if (header)
        *header = h;
    // Also keeps bytesPerPixel at 3 or 4, which both readers divide by.
    if (h.width == 0 || h.height == 0 || (h.bitsPerPixel != 24 && h.bitsPerPixel != 32)) {
        *error = "Invalid imageRec information";
        return std::nullopt;
    }
    // A run packet of at most five bytes yields 128 pixels, so a file can
    // never describe more pixels than that; refusing earlier keeps a damaged
    // header from asking for gigabytes.
    const uint64_t pixels = uint64_t(h.width) * h.height;
    const uint64_t body = size - kHeaderSize;
    // A 100 x 100 run-length picture needs at least 79 bytes after the header, since 78 x 128 is
    // only 9984 pixels.
    if (uncompressed ? pixels * h.bytesPerPixel > body : pixels > body * 128)
        return std::nullopt;
    imageRec image;
    image.width = h.width;
    image.height = h.height;
    image.bytesPerPixel = h.bytesPerPixel;
    image.pixels.resize(static_cast<size_t>(h.imageSize));
    const bool ok = uncompressed ? ReadUncompressed(data, size, image)
                                 : ReadRunLength(data, size, image, error);
    if (!ok)
        return std::nullopt;
    return image;
}

// Needs no bounds check of its own: Decode has already matched the body to the pixel count.
bool TgaReader::ReadUncompressed(const uint8_t* data, size_t, imageRec& image) {
    const uint8_t* from = data + kHeaderSize;
    const size_t count = image.pixels.size() / image.bytesPerPixel;
    for (size_t i = 0; i < count; ++i)
        PutPixel(from + i * image.bytesPerPixel, &image.pixels[i * image.bytesPerPixel],
                 image.bytesPerPixel);
    return true;
}

bool TgaReader::ReadRunLength(const uint8_t* data, size_t size, imageRec& image,
                              std::string* error) {
    const size_t bpp = static_cast<size_t>(image.bytesPerPixel);
    const size_t total = image.pixels.size() / bpp;
    size_t at = kHeaderSize, done = 0;
    while (done < total) {
        if (at >= size)
            return false; // the file ends before the picture does
        const uint8_t packet = data[at++];
        const bool run = packet >= 128;
        // Packet 130 repeats one pixel 130 - 127 = 3 times; packet 2 is followed by 2 + 1 = 3
        // separate pixels.
        const size_t count = run ? packet - 127u : packet + 1u;
        // Packets may cross rows but not the end of the picture.
        if (done + count > total) {
            *error = "Too many pixels read";
            return false;
        }
        const size_t needed = run ? bpp : bpp * count;
        // Here at never exceeds size, so the subtraction cannot wrap.
        if (needed > size - at)
            return false;
        for (size_t i = 0; i < count; ++i)
            PutPixel(data + at + (run ? 0 : i * bpp), &image.pixels[(done + i) * bpp],
                     image.bytesPerPixel);
        at += needed;
        done += count;
    }
    return true;
}

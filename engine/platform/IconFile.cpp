/*
 * Turns the bytes of an icon file into RGBA images in two stages: Read walks the directory and
 * checks each entry's byte range, then DecodeBitmap checks the header found there and copies the
 * pixels out. An entry that fails either stage is left out while the others are still read, so the
 * result may be shorter than the directory. Find searches that result for an exact size.
 */
#include "platform/IconFile.h"

namespace {

constexpr size_t kDirHeaderSize = 6;
constexpr size_t kDirEntrySize = 16;
constexpr size_t kInfoHeaderSize = 40;

uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Decodes one directory entry's bitmap: a 40-byte info header, the colour
// rows bottom-up (B, G, R, A), then a 1-bit transparency mask, rows padded to
// four bytes. Returns false for anything that is not such an image.
bool DecodeBitmap(const uint8_t* p, size_t size, int dirWidth, int dirHeight, IconImage& out) {
    // The size test comes first, since the header fields read below lie within those 40 bytes.
    if (size < kInfoHeaderSize || U32(p) != kInfoHeaderSize)
        return false;
    const int32_t width = static_cast<int32_t>(U32(p + 4));
    const int32_t doubleHeight = static_cast<int32_t>(U32(p + 8));
    const uint16_t bitCount = U16(p + 14);
    const uint32_t compression = U32(p + 16);
    // The stored height counts colour rows and mask rows together, so a 32 x 32 icon says 64.
    // Matching the directory's sizes, which Read keeps within 1 to 256, also turns away negative
    // heights and keeps the products below small.
    if (bitCount != 32 || compression != 0 || width != dirWidth || doubleHeight != 2 * dirHeight)
        return false;
    const size_t w = static_cast<size_t>(dirWidth), h = static_cast<size_t>(dirHeight);
    const size_t colourBytes = w * h * 4;
    // Mask rows are whole 32-bit groups: a width of 48 gives (79 / 32) * 4 = 8 bytes.
    const size_t maskStride = ((w + 31) / 32) * 4;
    const size_t available = size - kInfoHeaderSize;
    if (colourBytes > available)
        return false;
    const uint8_t* colour = p + kInfoHeaderSize;
    // A missing or cut-short mask does not reject the image; it only means the mask is not used.
    const bool hasMask = available - colourBytes >= maskStride * h;
    const uint8_t* mask = colour + colourBytes;

    out.width = dirWidth;
    out.height = dirHeight;
    out.rgba.assign(colourBytes, 0);
    bool anyAlpha = false;
    for (size_t row = 0; row < h; ++row) {
        // Flips the rows: with h = 32, output row 0 reads stored row 31.
        const uint8_t* src = colour + (h - 1 - row) * w * 4;
        uint8_t* dst = out.rgba.data() + row * w * 4;
        for (size_t x = 0; x < w; ++x) {
            dst[x * 4 + 0] = src[x * 4 + 2];
            dst[x * 4 + 1] = src[x * 4 + 1];
            dst[x * 4 + 2] = src[x * 4 + 0];
            dst[x * 4 + 3] = src[x * 4 + 3];
            anyAlpha = anyAlpha || src[x * 4 + 3] != 0;
        }
    }
    // Old icons leave the alpha bytes at zero and say transparency with the
    // mask alone.
    if (!anyAlpha) {
        for (size_t row = 0; row < h; ++row) {
            const uint8_t* bits = mask + (h - 1 - row) * maskStride;
            for (size_t x = 0; x < w; ++x) {
                // The leftmost pixel is the high bit, so x = 10 tests 0x20 in byte 1. hasMask
                // stands first so that a short mask is not read.
                const bool transparent = hasMask && (bits[x / 8] & (0x80 >> (x % 8)));
                out.rgba[(row * w + x) * 4 + 3] = transparent ? 0 : 255;
            }
        }
    }
    return true;
}

} // namespace

std::vector<IconImage> IconFile::Read(const uint8_t* data, size_t size) {
    std::vector<IconImage> images;
    if (data == nullptr || size < kDirHeaderSize || U16(data) != 0 || U16(data + 2) != 1)
        return images;
    const size_t count = U16(data + 4);
    // A directory that does not fit whole gives no images; 38 bytes have room for (38 - 6) / 16 =
    // 2 entries.
    if (count > (size - kDirHeaderSize) / kDirEntrySize)
        return images;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* entry = data + kDirHeaderSize + i * kDirEntrySize;
        // A byte cannot hold 256, so the directory writes that size as 0.
        const int width = entry[0] == 0 ? 256 : entry[0];
        const int height = entry[1] == 0 ? 256 : entry[1];
        const uint32_t length = U32(entry + 8);
        const uint32_t offset = U32(entry + 12);
        // Subtracting after the first test avoids offset + length, which could wrap in 32 bits.
        if (offset > size || length > size - offset)
            continue;
        IconImage image;
        if (DecodeBitmap(data + offset, length, width, height, image))
            images.push_back(std::move(image));
    }
    return images;
}

// The first match wins. The pointer leads into the caller's vector and lasts only while that
// vector is unchanged.
const IconImage* IconFile::Find(const std::vector<IconImage>& images, int width, int height) {
    for (const IconImage& image : images)
        if (image.width == width && image.height == height)
            return &image;
    return nullptr;
}

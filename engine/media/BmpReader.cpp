/*
 * Decodes a bitmap held in memory by working out where each part lies and checking it against the
 * size before reading it. Decode fills a DibLayout from the header, has IsSupported refuse what
 * cannot be converted, then places the masks, colour table and pixels, and Fits compares the
 * picture's claimed size with the bytes left. Only then is the picture's memory taken and filled,
 * by ReadRows or ReadRunLength. The row code does no bounds checks of its own, so these steps must
 * keep their order.
 */
#include "media/BmpReader.h"

#include "media/BmpRunLength.h"

#include <array>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeader = 12, kInfoHeader = 40;
const char kUnknownFormat[] = "Unknown DIB file format.";
const char kConversionError[] = "Image file conversion error.";

uint32_t U16(const uint8_t* p) {
    return p[0] | (p[1] << 8);
}
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// A channel of a 16- or 32-bit pixel: where its bits are and how many.
struct Channel {
    uint32_t mask = 0;
    unsigned shift = 0, bits = 0;

    // Finds the lowest set bit and the length of the run of ones from there up: 0x03E0 gives shift
    // 5 and bits 5.
    static Channel Of(uint32_t mask) {
        Channel c{mask, 0, 0};
        // With a zero mask the search below would never meet a set bit; the channel keeps 0 bits,
        // and From then gives 0 for every pixel.
        if (mask == 0)
            return c;
        while (((mask >> c.shift) & 1u) == 0)
            ++c.shift;
        while (c.shift + c.bits < 32 && ((mask >> (c.shift + c.bits)) & 1u) != 0)
            ++c.bits;
        return c;
    }
    // The channel of a pixel widened to 8 bits by repeating its bits (a 5-bit
    // 31 is 255, as every converter makes it), or cut to its top 8.
    uint8_t From(uint32_t pixel) const {
        if (bits == 0)
            return 0;
        const uint64_t value = (pixel & mask) >> shift;
        // Copies of the value are joined until at least 8 bits are there, and the surplus is
        // dropped from the bottom: a 5-bit 16 becomes 528 in 10 bits, and 528 >> 2 is 132. It
        // takes 64 bits because a 32-bit channel shifts by 32.
        uint64_t wide = 0;
        unsigned filled = 0;
        while (filled < 8) {
            wide = (wide << bits) | value;
            filled += bits;
        }
        return static_cast<uint8_t>(wide >> (filled - 8));
    }
};

struct DibLayout {
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0, coloursUsed = 0, headerSize = 0;
    size_t tableEntrySize = 4;
    Channel red, green, blue; // 16 and 32 bits: 5-5-5 and 8-8-8 unless given
};

bool ReadHeader(const uint8_t* p, size_t available, DibLayout& dib, std::string* error) {
    // Four bytes must be there before the size field is read, and then the whole header, so the
    // fixed offsets below stay inside the data.
    if (available < 4 || (U32(p) != kCoreHeader && U32(p) != kInfoHeader) || available < U32(p)) {
        *error = kUnknownFormat;
        return false;
    }
    dib.headerSize = U32(p);
    // A core header has unsigned 16-bit sizes, 3-byte colour entries and no compression or colour
    // count; those two stay 0, which means uncompressed and a full table.
    if (dib.headerSize == kCoreHeader) {
        dib.width = U16(p + 4);
        dib.height = U16(p + 6);
        dib.bits = U16(p + 10);
        dib.tableEntrySize = 3;
        return true;
    }
    dib.width = static_cast<int32_t>(U32(p + 4));
    // The height is signed: a top-down bitmap has a negative one, which IsSupported then turns
    // away.
    dib.height = static_cast<int32_t>(U32(p + 8));
    dib.bits = U16(p + 14);
    dib.compression = U32(p + 16);
    dib.coloursUsed = U32(p + 32);
    return true;
}

using Palette = std::array<std::array<uint8_t, 3>, 256>;

void ReadPalette(const uint8_t* table, size_t entries, size_t entrySize, Palette& palette) {
    // Entries are stored blue, green, red and turned round here. Entries past 256 are ignored, and
    // colours the file leaves out stay black.
    for (size_t i = 0; i < entries && i < palette.size(); ++i)
        palette[i] = {table[i * entrySize + 2], table[i * entrySize + 1], table[i * entrySize]};
}

void ConvertRow(const uint8_t* row, const DibLayout& dib, const Palette& palette, uint8_t* out) {
    for (int64_t x = 0; x < dib.width; ++x, out += 3) {
        if (dib.bits == 16 || (dib.bits == 32 && dib.compression == kBitFields)) {
            const uint8_t* px = row + x * (dib.bits / 8);
            const uint32_t pixel = dib.bits == 16 ? U16(px) : U32(px);
            out[0] = dib.red.From(pixel);
            out[1] = dib.green.From(pixel);
            out[2] = dib.blue.From(pixel);
            continue;
        }
        if (dib.bits >= 24) {
            const uint8_t* px = row + x * (dib.bits / 8);
            out[0] = px[2];
            out[1] = px[1];
            out[2] = px[0];
            continue;
        }
        // Pixels are packed from the top bit of a byte down. At 4 bits, x = 3 starts at bit 12, so
        // byte 1 is shifted by 8 - 4 - 4 = 0 and its low nibble is the index.
        const uint64_t bit = static_cast<uint64_t>(x) * dib.bits;
        const unsigned shift = 8 - dib.bits - (bit % 8);
        const unsigned index = (row[bit / 8] >> shift) & ((1u << dib.bits) - 1);
        out[0] = palette[index][0];
        out[1] = palette[index][1];
        out[2] = palette[index][2];
    }
}

// Every depth and compression the platform's conversion knows: 1, 4, 8, 24
// and 32 bits uncompressed, 16 bits (5-5-5), 16 and 32 bits with bit
// fields, and run-length coded 8 and 4 bits. Top-down bitmaps are refused.
bool IsSupported(const DibLayout& dib) {
    if (dib.width <= 0 || dib.height <= 0)
        return false;
    switch (dib.compression) {
    case kRgb:
        return dib.bits == 1 || dib.bits == 4 || dib.bits == 8 || dib.bits == 16 ||
               dib.bits == 24 || dib.bits == 32;
    case kRle8:
        return dib.bits == 8 && dib.headerSize == kInfoHeader;
    case kRle4:
        return dib.bits == 4 && dib.headerSize == kInfoHeader;
    case kBitFields:
        return (dib.bits == 16 || dib.bits == 32) && dib.headerSize == kInfoHeader;
    default:
        return false;
    }
}

void UseChannels(DibLayout& dib, const uint8_t* masks) {
    if (masks != nullptr) {
        dib.red = Channel::Of(U32(masks));
        dib.green = Channel::Of(U32(masks + 4));
        dib.blue = Channel::Of(U32(masks + 8));
    } else if (dib.bits == 16) {
        dib.red = Channel::Of(0x7C00);
        dib.green = Channel::Of(0x03E0);
        dib.blue = Channel::Of(0x001F);
    } else {
        dib.red = Channel::Of(0x00FF0000);
        dib.green = Channel::Of(0x0000FF00);
        dib.blue = Channel::Of(0x000000FF);
    }
}

// Whether the pixel data can hold the picture: every row of an uncompressed
// one; for a run-length coded one, no more pixels than its codes could
// describe (a run of 255 in two bytes), so a damaged header never asks for
// more memory than the file could fill.
bool Fits(const DibLayout& dib, uint64_t bytes) {
    // IsSupported has made both sizes positive, and each is at most 2^31 - 1, so neither this
    // product nor the stride times the height can pass 64 bits.
    const uint64_t pixels = static_cast<uint64_t>(dib.width) * static_cast<uint64_t>(dib.height);
    if (dib.compression == kRle8 || dib.compression == kRle4)
        return pixels <= bytes * 128;
    // Rows are padded to 4 bytes: 3 pixels at 24 bits are 72 bits, which round up to 3 words, or
    // 12 bytes.
    const uint64_t stride = ((static_cast<uint64_t>(dib.width) * dib.bits + 31) / 32) * 4;
    return stride * static_cast<uint64_t>(dib.height) <= bytes;
}

bool ReadRows(const uint8_t* pixels, const DibLayout& dib, const Palette& palette,
              imageRec& image) {
    const uint64_t stride = ((static_cast<uint64_t>(dib.width) * dib.bits + 31) / 32) * 4;
    for (int64_t y = 0; y < dib.height; ++y)
        ConvertRow(pixels + y * stride, dib, palette,
                   &image.pixels[static_cast<size_t>(y * dib.width * 3)]);
    return true;
}

bool ReadRunLength(const uint8_t* codes, size_t size, const DibLayout& dib, const Palette& palette,
                   imageRec& image) {
    std::vector<uint8_t> indices;
    // Indices are decoded first and coloured afterwards, each becoming three bytes; codes that run
    // out refuse the whole picture.
    if (!BmpRunLength::Decode(codes, size, static_cast<int>(dib.width),
                              static_cast<int>(dib.height), static_cast<int>(dib.bits), indices))
        return false;
    for (size_t i = 0; i < indices.size(); ++i)
        for (int c = 0; c < 3; ++c)
            image.pixels[i * 3 + static_cast<size_t>(c)] =
                palette[indices[i]][static_cast<size_t>(c)];
    return true;
}

} // namespace

std::optional<imageRec> BmpReader::Decode(const uint8_t* data, size_t size, std::string* error) {
    error->clear();
    const bool hasFileHeader = data && size >= kFileHeaderSize && data[0] == 'B' && data[1] == 'M';
    const size_t headerAt = hasFileHeader ? kFileHeaderSize : 0;
    DibLayout dib;
    if (data == nullptr) {
        *error = kUnknownFormat;
        return std::nullopt;
    }
    if (!ReadHeader(data + headerAt, size - headerAt, dib, error))
        return std::nullopt;
    if (!IsSupported(dib)) {
        *error = kConversionError;
        return std::nullopt;
    }
    // Bit fields: three masks after the info header, before the colours.
    const uint64_t masksAt = headerAt + dib.headerSize;
    const uint64_t masksBytes = dib.compression == kBitFields ? 12 : 0;
    if (masksAt + masksBytes > size) {
        *error = kConversionError;
        return std::nullopt;
    }
    UseChannels(dib, masksBytes ? data + masksAt : nullptr);
    // A colour count of 0 means the full table for the depth, 16 entries at 4 bits, and none above
    // 8 bits. A count given at a higher depth still moves the pixels when there is no file header.
    const uint64_t tableEntries =
        dib.coloursUsed ? dib.coloursUsed : (dib.bits <= 8 ? (1u << dib.bits) : 0);
    const uint64_t tableAt = masksAt + masksBytes;
    const uint64_t tableBytes = tableEntries * dib.tableEntrySize;
    const uint64_t pixelsAt = hasFileHeader ? U32(data + 10) : tableAt + tableBytes;
    // pixelsAt is compared with size before the subtraction, which would wrap round to a huge
    // number if it lay past the end.
    if (tableAt + tableBytes > size || pixelsAt > size || !Fits(dib, size - pixelsAt)) {
        *error = kConversionError; // the rows (or the colour table) end early
        return std::nullopt;
    }
    Palette palette{};
    ReadPalette(data + tableAt, static_cast<size_t>(tableEntries), dib.tableEntrySize, palette);
    imageRec image;
    image.width = static_cast<int>(dib.width);
    image.height = static_cast<int>(dib.height);
    image.bytesPerPixel = 3;
    // Fits has bounded this: a run-length coded picture takes at most 128 * 3 = 384 bytes here for
    // each byte of codes.
    image.pixels.resize(static_cast<size_t>(dib.width * dib.height * 3));
    const bool read = dib.compression == kRle8 || dib.compression == kRle4
                          ? ReadRunLength(data + pixelsAt, size - pixelsAt, dib, palette, image)
                          : ReadRows(data + pixelsAt, dib, palette, image);
    if (!read) {
        *error = kConversionError;
        return std::nullopt;
    }
    return image;
}

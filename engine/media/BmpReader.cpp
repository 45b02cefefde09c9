#include "media/BmpReader.h"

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

struct DibLayout {
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0, coloursUsed = 0, headerSize = 0;
    size_t tableEntrySize = 4;
};

bool ReadHeader(const uint8_t* p, size_t available, DibLayout& dib, std::string* error) {
    if (available < 4 || (U32(p) != kCoreHeader && U32(p) != kInfoHeader) || available < U32(p)) {
        *error = kUnknownFormat;
        return false;
    }
    dib.headerSize = U32(p);
    if (dib.headerSize == kCoreHeader) {
        dib.width = U16(p + 4);
        dib.height = U16(p + 6);
        dib.bits = U16(p + 10);
        dib.tableEntrySize = 3;
        return true;
    }
    dib.width = static_cast<int32_t>(U32(p + 4));
    dib.height = static_cast<int32_t>(U32(p + 8));
    dib.bits = U16(p + 14);
    dib.compression = U32(p + 16);
    dib.coloursUsed = U32(p + 32);
    return true;
}

using Palette = std::array<std::array<uint8_t, 3>, 256>;

void ReadPalette(const uint8_t* table, size_t entries, size_t entrySize, Palette& palette) {
    for (size_t i = 0; i < entries && i < palette.size(); ++i)
        palette[i] = {table[i * entrySize + 2], table[i * entrySize + 1], table[i * entrySize]};
}

void ConvertRow(const uint8_t* row, const DibLayout& dib, const Palette& palette, uint8_t* out) {
    for (int64_t x = 0; x < dib.width; ++x, out += 3) {
        if (dib.bits >= 24) {
            const uint8_t* px = row + x * (dib.bits / 8);
            out[0] = px[2];
            out[1] = px[1];
            out[2] = px[0];
            continue;
        }
        const uint64_t bit = static_cast<uint64_t>(x) * dib.bits;
        const unsigned shift = 8 - dib.bits - (bit % 8);
        const unsigned index = (row[bit / 8] >> shift) & ((1u << dib.bits) - 1);
        out[0] = palette[index][0];
        out[1] = palette[index][1];
        out[2] = palette[index][2];
    }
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
    const bool depthOk =
        dib.bits == 1 || dib.bits == 4 || dib.bits == 8 || dib.bits == 24 || dib.bits == 32;
    if (!depthOk || dib.compression != 0 || dib.width <= 0 || dib.height <= 0) {
        *error = kConversionError;
        return std::nullopt;
    }
    const uint64_t tableEntries =
        dib.coloursUsed ? dib.coloursUsed : (dib.bits <= 8 ? (1u << dib.bits) : 0);
    const uint64_t tableAt = headerAt + dib.headerSize;
    const uint64_t tableBytes = tableEntries * dib.tableEntrySize;
    const uint64_t pixelsAt = hasFileHeader ? U32(data + 10) : tableAt + tableBytes;
    const uint64_t stride = ((static_cast<uint64_t>(dib.width) * dib.bits + 31) / 32) * 4;
    if (tableAt + tableBytes > size || pixelsAt > size ||
        stride * static_cast<uint64_t>(dib.height) > size - pixelsAt) {
        *error = kConversionError; // the rows (or the colour table) end early
        return std::nullopt;
    }
    Palette palette{};
    ReadPalette(data + tableAt, static_cast<size_t>(tableEntries), dib.tableEntrySize, palette);
    imageRec image;
    image.width = static_cast<int>(dib.width);
    image.height = static_cast<int>(dib.height);
    image.bytesPerPixel = 3;
    image.pixels.resize(static_cast<size_t>(dib.width * dib.height * 3));
    for (int64_t y = 0; y < dib.height; ++y)
        ConvertRow(data + pixelsAt + y * stride, dib, palette,
                   &image.pixels[static_cast<size_t>(y * dib.width * 3)]);
    return image;
}

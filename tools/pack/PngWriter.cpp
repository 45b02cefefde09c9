/*
 * Builds a PNG in memory and writes it out in one go. Encode puts a filter byte before each row,
 * deflates the rows as a single stream, and wraps header, pixels and end mark in chunks through
 * PutChunk.
 */
#include "PngWriter.h"

#include <fstream>
#include <zlib.h>

namespace {

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutBig32(out, static_cast<uint32_t>(data.size()));
    // An index is kept instead of a pointer because the inserts may reallocate the vector. The
    // checksum starts here: it covers type and data but not the length, which counts the data
    // alone.
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutBig32(out, static_cast<uint32_t>(crc));
}

} // namespace

std::vector<uint8_t> PngWriter::Encode(int width, int height, int channels,
                                       const std::vector<uint8_t>& rowsTopFirst) {
    const size_t rowBytes = static_cast<size_t>(width) * channels;
    std::vector<uint8_t> raw;
    // One extra byte per row holds the filter type: a 2 x 2 RGB picture has 6 bytes per row and
    // needs 14 in all.
    raw.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        const auto row = rowsTopFirst.begin() + static_cast<std::ptrdiff_t>(y * rowBytes);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    // Goes in as the capacity of the buffer and comes back as the size used, to which packed is
    // then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6);
    packed.resize(packedSize);

    std::vector<uint8_t> header;
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header, static_cast<uint32_t>(height));
    header.push_back(8);                     // bits per channel
    header.push_back(channels == 4 ? 6 : 2); // RGBA or RGB
    header.insert(header.end(), {0, 0, 0});  // deflate, adaptive filter, no interlace
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::string& path, int width, int height, int channels,
                      const std::vector<uint8_t>& rowsTopFirst) {
    const std::vector<uint8_t> png = Encode(width, height, channels, rowsTopFirst);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that could not be opened gives false too, since writing to a failed stream leaves it
    // failed.
    return static_cast<bool>(out);
}

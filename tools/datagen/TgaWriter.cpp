/*
 * Builds a Targa file in memory, then writes it out in one go. Encode lays down an 18-byte header
 * and appends the pixels row by row, either plainly or through the run-length encoder; both ways
 * share one routine that sets the channel order. Write adds only the file handling, so the depth
 * check in Encode happens before the file is opened.
 */
#include "TgaWriter.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace {

// Targa stores blue first, so red and blue swap places; alpha follows only at 4 bytes per pixel.
void PutPixel(std::vector<uint8_t>& out, const uint8_t* rgba, int bytes) {
    out.push_back(rgba[2]);
    out.push_back(rgba[1]);
    out.push_back(rgba[0]);
    if (bytes == 4)
        out.push_back(rgba[3]);
}

// One row at a time, as most encoders do; packets never cross rows.
void EncodeRow(std::vector<uint8_t>& out, const uint8_t* row, int width, int bytes) {
    int x = 0;
    while (x < width) {
        int run = 1;
        while (x + run < width && run < 128 &&
               std::memcmp(row + x * 4, row + (x + run) * 4, 4) == 0)
            ++run;
        if (run > 1) {
            // The high bit marks a run and the low seven bits hold its length less one: 3 gives
            // 130, 128 gives 255.
            out.push_back(static_cast<uint8_t>(127 + run));
            PutPixel(out, row + x * 4, bytes);
            x += run;
            continue;
        }
        int raw = 1;
        // A pixel joins the raw packet unless it equals its successor, which leaves it to start
        // the next run; the row's last pixel has no successor and always fits.
        while (x + raw < width && raw < 128 &&
               (x + raw + 1 >= width ||
                std::memcmp(row + (x + raw) * 4, row + (x + raw + 1) * 4, 4) != 0))
            ++raw;
        out.push_back(static_cast<uint8_t>(raw - 1));
        for (int i = 0; i < raw; ++i)
            PutPixel(out, row + (x + i) * 4, bytes);
        x += raw;
    }
}

} // namespace

std::vector<uint8_t> TgaWriter::Encode(int width, int height, const std::vector<uint8_t>& rgba,
                                       int bits, bool runLength) {
    if (bits != 24 && bits != 32)
        throw std::runtime_error("TGA depth must be 24 or 32");
    const int bytes = bits / 8;
    std::vector<uint8_t> out(18, 0);
    out[2] = runLength ? 10 : 2;
    // Sizes are 16-bit, low byte first: 1024 is stored as 0, 4.
    out[12] = width & 0xFF;
    out[13] = (width >> 8) & 0xFF;
    out[14] = height & 0xFF;
    out[15] = (height >> 8) & 0xFF;
    out[16] = static_cast<uint8_t>(bits);
    out[17] = bits == 32 ? 8 : 0; // alpha bits, lower-left origin
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba.data() + static_cast<size_t>(y) * width * 4;
        if (runLength) {
            EncodeRow(out, row, width, bytes);
            continue;
        }
        for (int x = 0; x < width; ++x)
            PutPixel(out, row + x * 4, bytes);
    }
    return out;
}

void TgaWriter::Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgba, int bits, bool runLength) {
    const std::vector<uint8_t> bytes = Encode(width, height, rgba, bits, runLength);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open is caught here too, since writing to an unopened stream leaves it failed.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// Seeds for the icon, archive, TGA and BMP readers.
#include "ArchiveWriter.h"
#include "TempDir.h"

#include <fstream>
#include <string>

namespace {

// The directory must already exist, since the stream does not create it. Binary mode keeps newline
// bytes from being translated on Windows.
void Save(const std::string& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Icon(int n) {
    Bytes bmp;
    // The height is doubled because an icon's bitmap counts the colour rows and the mask rows
    // together.
    bmp.U32(40).U32(n).U32(2 * n).U16(1).U16(32).Fill(24, 0);
    for (int i = 0; i < n * n; ++i)
        bmp.U8(i).U8(2 * i).U8(255).U8(i % 3 ? 255 : 0);
    // The one-bit mask pads each row to four bytes: n = 16 gives 4 bytes a row and 64 in all.
    bmp.Fill(static_cast<size_t>(((n + 31) / 32) * 4 * n), 0x0F);
    Bytes file;
    file.U16(0).U16(1).U16(1).U8(n).U8(n).U8(0).U8(0).U16(1).U16(32);
    // The image starts at byte 22, after the 6-byte file header and one 16-byte directory entry.
    file.U32(static_cast<uint32_t>(bmp.data.size())).U32(22).Raw(bmp.data);
    return file.data;
}

// Builds the 18-byte header alone; callers append the pixel data. Type 2 is uncompressed colour
// and type 10 is run-length coded colour.
Bytes TgaHeader(unsigned type, unsigned w, unsigned h, unsigned bits) {
    Bytes b;
    b.U8(0).U8(0).U8(type).Fill(9, 0).U16(w).U16(h).U8(bits).U8(0);
    return b;
}

std::vector<uint8_t> Bmp(int w, int h, unsigned bits, size_t paletteEntries) {
    // BMP rows pad to four bytes: three pixels of 24 bits take 9 bytes, so the stride is 12.
    const size_t stride = ((static_cast<size_t>(w) * bits + 31) / 32) * 4;
    Bytes dib;
    dib.U32(40).U32(w).U32(h).U16(1).U16(bits).U32(0).U32(0).U32(0).U32(0);
    dib.U32(static_cast<uint32_t>(paletteEntries)).U32(0);
    for (size_t i = 0; i < paletteEntries; ++i)
        dib.U32(static_cast<uint32_t>(i * 0x010203));
    Bytes file;
    // The pixels follow the 14-byte file header, the 40-byte info header and the palette; four
    // palette entries put them at 70.
    const uint32_t offset = 14 + static_cast<uint32_t>(dib.data.size());
    file.Text("BM").U32(0).U32(0).U32(offset).Raw(dib.data);
    for (size_t i = 0; i < stride * h; ++i)
        file.U8(static_cast<unsigned>(i * 37));
    return file.data;
}

// A coded bitmap: an info header with its compression, bit field masks when
// given, a palette of four, then the codes.
std::vector<uint8_t> CodedBmp(int w, int h, unsigned bits, unsigned compression,
                              const std::vector<uint32_t>& masks,
                              const std::vector<uint8_t>& codes) {
    Bytes dib;
    dib.U32(40).U32(w).U32(h).U16(1).U16(bits).U32(compression);
    // The palette count is 4 without masks and 0 with them, matching which of the two is written
    // below.
    dib.U32(static_cast<uint32_t>(codes.size())).U32(0).U32(0).U32(masks.empty() ? 4 : 0).U32(0);
    for (uint32_t mask : masks)
        dib.U32(mask);
    if (masks.empty())
        dib.U32(0x000000).U32(0xFF0000).U32(0x00FF00).U32(0x0000FF);
    return dib.Raw(codes).data;
}

} // namespace

void WriteIconSeeds(const std::string& dir) {
    Save(dir, "16.ico", Icon(16));
    Save(dir, "32.ico", Icon(32));
}

void WriteArchiveSeeds(const std::string& dir) {
    ArchiveWriter writer;
    writer.Add("\\a.txt", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'});
    writer.Add("\\sound\\empty.wav", {});
    writer.Add("\\b.bin", std::vector<uint8_t>(300, 7));
    Save(dir, "three.BIG", writer.Build());
    Save(dir, "empty.BIG", ArchiveWriter().Build());
}

void WriteTgaSeeds(const std::string& dir) {
    Save(dir, "raw24.tga", TgaHeader(2, 3, 2, 24).Fill(18, 0x40).data);
    Save(dir, "raw32.tga", TgaHeader(2, 2, 2, 32).Fill(16, 0x80).data);
    Save(dir, "rle24.tga",
         TgaHeader(10, 8, 2, 24).Raw({135, 1, 2, 3, 3, 9, 8, 7, 1, 1, 1, 2, 2, 2, 3, 3, 3}).data);
    // 131 is 128 plus 3, a run of four copies of the next pixel, which fills the 4 by 1 image.
    Save(dir, "rle32.tga", TgaHeader(10, 4, 1, 32).Raw({131, 1, 2, 3, 4}).data);
}

void WriteBmpSeeds(const std::string& dir) {
    Save(dir, "24.bmp", Bmp(3, 2, 24, 0));
    Save(dir, "32.bmp", Bmp(2, 2, 32, 0));
    Save(dir, "8.bmp", Bmp(5, 3, 8, 4));
    Save(dir, "4.bmp", Bmp(7, 2, 4, 16));
    Save(dir, "1.bmp", Bmp(9, 2, 1, 2));
    Save(dir, "16.bmp", Bmp(3, 2, 16, 0));
    // Three pixels of colour 1 and three literals with a pad byte leave one pixel in the row, so
    // the run of nine reaches past its end. An end of line, a jump, a short run and the end of the
    // bitmap follow.
    Save(dir, "rle8.bmp",
         CodedBmp(7, 3, 8, 1, {}, {3, 1, 0, 3, 2, 3, 1, 0, 9, 2, 0, 0, 0, 2, 1, 1, 2, 3, 0, 1}));
    Save(dir, "rle4.bmp",
         CodedBmp(7, 3, 4, 2, {}, {3, 0x12, 0, 3, 0x31, 0x20, 4, 0x33, 0, 0, 0, 2, 1, 1, 0, 1}));
    // The masks give red five bits, green six and blue five; the eight bytes are four 16-bit
    // pixels.
    Save(dir, "565.bmp", CodedBmp(2, 2, 16, 3, {0xF800, 0x07E0, 0x001F}, {1, 2, 3, 4, 5, 6, 7, 8}));
}

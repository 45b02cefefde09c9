#include "media/BmpReader.h"
#include "TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// A bitmap with an info header; rows are given bottom first and padded here.
Bytes Bitmap(int width, int height, unsigned bits, const std::vector<std::vector<uint8_t>>& rows,
             const std::vector<uint32_t>& palette = {}, bool fileHeader = true,
             uint32_t headerSize = 40, uint32_t compression = 0) {
    Bytes pixels;
    const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    for (const auto& row : rows) {
        pixels.Raw(row);
        pixels.Fill(stride - row.size(), 0xEE);
    }
    Bytes dib;
    dib.U32(headerSize).U32(static_cast<uint32_t>(width)).U32(static_cast<uint32_t>(height));
    dib.U16(1).U16(bits).U32(compression).U32(0).U32(0).U32(0);
    dib.U32(static_cast<uint32_t>(palette.size())).U32(0);
    for (uint32_t colour : palette)
        dib.U32(colour); // 0x00RRGGBB stored as B, G, R, 0
    Bytes file;
    if (fileHeader) {
        const uint32_t offset = 14 + static_cast<uint32_t>(dib.data.size());
        file.Text("BM").U32(offset + static_cast<uint32_t>(pixels.data.size())).U32(0).U32(offset);
    }
    return file.Raw(dib.data).Raw(pixels.data);
}

} // namespace

TEST(BmpReader, EveryDepthBecomesRgbWithoutRowPadding) {
    const struct {
        const char* what;
        Bytes file;
        std::vector<uint8_t> expected;
    } cases[] = {
        {"24-bit, 3 wide",
         Bitmap(3, 1, 24, {{1, 2, 3, 4, 5, 6, 7, 8, 9}}),
         {3, 2, 1, 6, 5, 4, 9, 8, 7}},
        {"32-bit", Bitmap(1, 2, 32, {{1, 2, 3, 0}, {4, 5, 6, 0}}), {3, 2, 1, 6, 5, 4}},
        {"8-bit palette",
         Bitmap(2, 1, 8, {{1, 0}}, {0x102030, 0xA0B0C0}),
         {0xA0, 0xB0, 0xC0, 0x10, 0x20, 0x30}},
        {"4-bit",
         Bitmap(3, 1, 4, {{0x10, 0x20}}, {0x000000, 0xFF0000, 0x00FF00}),
         {255, 0, 0, 0, 0, 0, 0, 255, 0}},
        {"1-bit",
         Bitmap(3, 1, 1, {{0xA0}}, {0x000000, 0xFFFFFF}),
         {255, 255, 255, 0, 0, 0, 255, 255, 255}},
        {"index past the palette is black", Bitmap(1, 1, 8, {{9}}, {0xFFFFFF}), {0, 0, 0}},
        {"no file header", Bitmap(1, 1, 24, {{1, 2, 3}}, {}, false), {3, 2, 1}},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto image = BmpReader::Decode(c.file.data.data(), c.file.data.size(), &error);
        ASSERT_TRUE(image) << c.what << ": " << error;
        EXPECT_EQ(image->bytesPerPixel, 3);
        EXPECT_EQ(image->pixels, c.expected) << c.what;
    }
}

TEST(BmpReader, ReadsTheCoreHeaderWithItsThreeByteColourTable) {
    Bytes core;
    core.U32(12).U16(2).U16(1).U16(1).U16(1);    // 2 x 1, 1-bit
    core.Raw({0, 0, 0}).Raw({0x30, 0x20, 0x10}); // B, G, R entries
    core.Raw({0x40, 0, 0, 0});                   // pixels 0 and 1
    std::string error;
    const auto image = BmpReader::Decode(core.data.data(), core.data.size(), &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->pixels, (std::vector<uint8_t>{0, 0, 0, 0x10, 0x20, 0x30}));
}

TEST(BmpReader, RefusesCleanly) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"version 4 header", Bitmap(1, 1, 24, {{1, 2, 3}}, {}, true, 108).data,
         "Unknown DIB file format."},
        {"not a bitmap", std::vector<uint8_t>{'G', 'I', 'F', '8'}, "Unknown DIB file format."},
        {"empty", {}, "Unknown DIB file format."},
        {"top-down", Bitmap(1, -1, 24, {{1, 2, 3}}).data, "Image file conversion error."},
        {"run-length codes past the end", Bitmap(1, 1, 8, {{0}}, {0}, true, 40, 1).data,
         "Image file conversion error."},
        {"run-length at 24 bits", Bitmap(1, 1, 24, {{0, 0, 0}}, {}, true, 40, 1).data,
         "Image file conversion error."},
        {"JPEG inside", Bitmap(1, 1, 24, {{1, 2, 3}}, {}, true, 40, 4).data,
         "Image file conversion error."},
        {"rows end early",
         [] {
             auto b = Bitmap(4, 4, 24, {{0}, {0}, {0}, {0}}).data;
             b.resize(b.size() - 5);
             return b;
         }(),
         "Image file conversion error."},
        {"colour table past the end",
         [] {
             auto b = Bitmap(1, 1, 8, {{0}}, {0}).data;
             b[14 + 32] = 0xFF; // colours used: 0x7FFFFFFF
             b[14 + 33] = b[14 + 34] = 0xFF;
             b[14 + 35] = 0x7F;
             return b;
         }(),
         "Image file conversion error."},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto image = BmpReader::Decode(c.bytes.data(), c.bytes.size(), &error);
        EXPECT_FALSE(image) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

// Run-length coded bitmaps, with every escape: runs (two alternating indices
// at 4 bits), literals padded to 16 bits, the end of a line, a jump, and the
// end of the picture; pixels passed over keep index 0, pixels past a row's
// end are dropped.
TEST(BmpReader, RunLengthCodedBitmapsAtEightAndFourBits) {
    const std::vector<uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    const struct {
        const char* what;
        unsigned bits, compression;
        std::vector<uint8_t> codes;
    } cases[] = {
        {"RLE8", 8, 1, {3, 1,             // row 0: three of index 1
                        0, 3, 2, 3, 1, 0, // a literal of three (2, 3, 1), padded
                        9, 2,             // nine of index 2: four fit, the rest dropped
                        0, 0,             // the end of row 0
                        0, 2, 1, 1,       // a jump: one right, one up (to row 2)
                        2, 3, 0, 1}},     // two of index 3, then the end
        {"RLE4",
         4,
         2,
         {3, 0x12,          // row 0: 1, 2, 1
          0, 3, 0x31, 0x20, // a literal of three nibbles (3, 1, 2), padded
          4, 0x33,          // four of index 3: one fits
          0, 0,             // the end of row 0
          0, 2, 1, 1,       // a jump to row 2, one right
          2, 0x33, 0, 1}},  // two of index 3, then the end
    };
    // Rows bottom first, as the bitmap holds them; index 0 is black.
    const uint8_t rle8[3][7] = {
        {1, 1, 1, 2, 3, 1, 2}, {0, 0, 0, 0, 0, 0, 0}, {0, 3, 3, 0, 0, 0, 0}};
    const uint8_t rle4[3][7] = {
        {1, 2, 1, 3, 1, 2, 3}, {0, 0, 0, 0, 0, 0, 0}, {0, 3, 3, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        Bytes dib;
        dib.U32(40).U32(7).U32(3).U16(1).U16(c.bits).U32(c.compression);
        dib.U32(static_cast<uint32_t>(c.codes.size())).U32(0).U32(0).U32(4).U32(0);
        for (uint32_t colour : palette)
            dib.U32(colour);
        dib.Raw(c.codes);
        std::string error;
        const auto image = BmpReader::Decode(dib.data.data(), dib.data.size(), &error);
        ASSERT_TRUE(image) << c.what << ": " << error;
        const auto& expected = c.bits == 8 ? rle8 : rle4;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 7; ++x) {
                const uint32_t colour = palette[expected[y][x]];
                const uint8_t* px = &image->pixels[static_cast<size_t>((y * 7 + x) * 3)];
                EXPECT_EQ(px[0], (colour >> 16) & 0xFF) << c.what << " " << x << "," << y;
                EXPECT_EQ(px[1], (colour >> 8) & 0xFF) << c.what << " " << x << "," << y;
                EXPECT_EQ(px[2], colour & 0xFF) << c.what << " " << x << "," << y;
            }
    }
}

namespace {

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}

void PutLe32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// ImageMagick writes 16-bit bitmaps with a version 5 header, whose first 52
// bytes are an info header and its three masks: kept, with the size of an
// info header, the rest of the long header cut out.
std::vector<uint8_t> AsInfoHeader(std::vector<uint8_t> v5) {
    const uint32_t header = Le32(v5, 14);
    if (header <= 40)
        return v5;
    const size_t cut = header - 52;
    v5.erase(v5.begin() + 14 + 52, v5.begin() + 14 + static_cast<std::ptrdiff_t>(header));
    PutLe32(v5, 14, 40);
    PutLe32(v5, 2, static_cast<uint32_t>(v5.size()));
    PutLe32(v5, 10, Le32(v5, 10) - static_cast<uint32_t>(cut));
    return v5;
}

} // namespace

// Bitmaps ImageMagick writes (run-length coded 8-bit, 16-bit 5-6-5 and 5-5-5
// with bit fields) decode to the same pixels ImageMagick reads from them.
TEST(BmpReader, ReadsWhatImageMagickWritesAsImageMagickReadsIt) {
    if (std::system("convert -version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick is not installed";
    TempDir dir;
    const std::string picture = "-size 37x13 gradient:red-blue -swirl 120";
    const struct {
        const char* what;
        std::string options;
    } cases[] = {
        {"RLE8", "-colors 60 -compress RLE bmp3:"},
        {"16-bit 5-6-5", "-define bmp:subtype=RGB565 bmp:"},
        {"16-bit 5-5-5", "-define bmp:subtype=RGB555 bmp:"},
        {"uncompressed 4-bit", "-colors 12 -type Palette bmp3:"},
    };
    for (const auto& c : cases) {
        const std::string bmp = (dir.Path() / "picture.bmp").string();
        const std::string rgb = (dir.Path() / "picture.rgb").string();
        const std::string make = "convert " + picture + " " + c.options + bmp + " && convert " +
                                 bmp + " -depth 8 rgb:" + rgb;
        ASSERT_EQ(std::system(make.c_str()), 0) << c.what;
        const std::vector<uint8_t> file = AsInfoHeader(ReadAll(bmp));
        const std::vector<uint8_t> theirs = ReadAll(rgb);
        std::string error;
        const auto image = BmpReader::Decode(file.data(), file.size(), &error);
        ASSERT_TRUE(image) << c.what << ": " << error;
        ASSERT_EQ(image->width, 37);
        ASSERT_EQ(image->height, 13);
        ASSERT_EQ(theirs.size(), 37u * 13 * 3) << c.what;
        int differing = 0;
        for (int y = 0; y < 13; ++y) // ours bottom row first, theirs top first
            for (size_t i = 0; i < 37 * 3; ++i)
                differing += image->pixels[static_cast<size_t>(y) * 37 * 3 + i] !=
                             theirs[static_cast<size_t>(12 - y) * 37 * 3 + i];
        EXPECT_EQ(differing, 0) << c.what;
    }
}

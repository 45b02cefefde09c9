#include "media/BmpReader.h"
#include "TempDir.h"

#include <gtest/gtest.h>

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
        {"run-length", Bitmap(1, 1, 8, {{0}}, {0}, true, 40, 1).data,
         "Image file conversion error."},
        {"16-bit", Bitmap(1, 1, 16, {{0, 0}}).data, "Image file conversion error."},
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

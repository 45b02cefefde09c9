/*
 * Hand-built TGA files in memory check what the decoder returns for good and bad input. A header
 * builder yields a byte buffer, each test appends pixel data or packets to it, and a small wrapper
 * runs the decoder and hands back the image together with its error text. Accepted files are
 * judged by their pixel bytes, refused ones by an absent image and the exact message.
 */
#include "media/TgaReader.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

// The fields add up to the 18 bytes of a TGA header. The first two stay 0, which means no image ID
// and no colour map, so pixel data follows directly.
Bytes Header(unsigned type, unsigned width, unsigned height, unsigned bits,
             unsigned descriptor = 0) {
    Bytes b;
    b.U8(0).U8(0).U8(type).Fill(9, 0).U16(width).U16(height).U8(bits).U8(descriptor);
    return b;
}

struct Decoded {
    std::optional<imageRec> image;
    std::string error;
};

// The error starts empty, so a test that expects "" proves that the decoder wrote no message. The
// parsed header is dropped.
Decoded Decode(const std::vector<uint8_t>& bytes) {
    Decoded d;
    TgaHeader header;
    d.image = TgaReader::Decode(bytes.data(), bytes.size(), &header, &d.error);
    return d;
}

} // namespace

TEST(TgaReader, UncompressedPixelsBecomeRgbInFileOrder) {
    // 2 x 2, 24-bit: file pixels B, G, R.
    const auto b24 = Header(2, 2, 2, 24).Raw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}).data;
    const Decoded d = Decode(b24);
    ASSERT_TRUE(d.image);
    EXPECT_EQ(d.image->bytesPerPixel, 3);
    EXPECT_EQ(d.image->pixels, (std::vector<uint8_t>{3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}));
    const auto b32 = Header(2, 1, 1, 32, 0x20).Raw({10, 20, 30, 40}).data;
    const Decoded d32 = Decode(b32);
    ASSERT_TRUE(d32.image); // an upper-left origin is kept as stored: drawn upside down
    EXPECT_EQ(d32.image->pixels, (std::vector<uint8_t>{30, 20, 10, 40}));
}

TEST(TgaReader, RunLengthPacketsExpandToTheirCounts) {
    // A packet header's low seven bits hold the pixel count minus one, and its high bit marks a
    // run: 255 gives 127 + 1 = 128 copies of one pixel, while 127 announces 128 separate pixels.
    const struct {
        const char* what;
        unsigned width;
        std::vector<uint8_t> body;
        size_t expectRunOf; // pixels that equal the first one
    } cases[] = {
        {"run header 128 is one pixel", 1, {128, 1, 2, 3}, 1},
        {"run header 255 is 128 pixels", 128, {255, 1, 2, 3}, 128},
        {"raw header 127 is 128 pixels", 128,
         [] {
             std::vector<uint8_t> b = {127};
             for (int i = 0; i < 128; ++i)
                 b.insert(b.end(), {1, 2, 3});
             return b;
         }(),
         128},
    };
    for (const auto& c : cases) {
        const Decoded d = Decode(Header(10, c.width, 1, 24).Raw(c.body).data);
        ASSERT_TRUE(d.image) << c.what;
        // Stops the test on a wrong size, because the loop below would otherwise index past the
        // end.
        ASSERT_EQ(d.image->pixels.size(), c.width * 3u) << c.what;
        for (size_t i = 0; i < c.expectRunOf; ++i)
            EXPECT_EQ(d.image->pixels[i * 3], 3) << c.what;
    }
}

TEST(TgaReader, RefusesWithTheMessagesThePlayerSees) {
    // In the overrunning case 129 means a run of two, so two packets give four pixels for a width
    // of three. The ID and colour map headers also have zero width, yet expect no message, so
    // those checks must come before the size check.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error; // empty: refused without a message
    } cases[] = {
        {"width 0", Header(2, 0, 4, 24).Fill(12, 0).data, "Invalid imageRec information"},
        {"16-bit", Header(2, 2, 2, 16).Fill(8, 0).data, "Invalid imageRec information"},
        {"overrunning packet", Header(10, 3, 1, 24).Raw({129, 1, 2, 3, 129, 1, 2, 3}).data,
         "Too many pixels read"},
        {"image ID field", Bytes().U8(4).U8(0).U8(2).Fill(15, 0).data, ""},
        {"colour map", Bytes().U8(0).U8(1).U8(2).Fill(15, 0).data, ""},
        {"grey-scale type 3", Header(3, 1, 1, 24).Fill(3, 0).data, ""},
        {"pixels end early", Header(2, 4, 4, 24).Fill(20, 0).data, ""},
        {"run packets end early", Header(10, 4, 4, 32).Raw({131, 1, 2}).data, ""},
        {"header only", Header(2, 1, 1, 24).data, ""},
        {"absurd size", Header(2, 65535, 65535, 32).Fill(100, 0).data, ""},
        {"shorter than a header", std::vector<uint8_t>(10, 0), ""},
    };
    for (const auto& c : cases) {
        const Decoded d = Decode(c.bytes);
        EXPECT_FALSE(d.image) << c.what;
        EXPECT_EQ(d.error, c.error) << c.what;
    }
}

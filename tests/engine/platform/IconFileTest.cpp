/*
 * Builds icon files in memory byte by byte and checks what IconFile::Read makes of them. MakeIcon
 * lays out a directory and one bitmap per image, writing the multi-byte fields low byte first
 * through Put16 and Put32. The tests read such a file as it is, or spoil one thing in a good file
 * and expect an empty list.
 */
#include "platform/IconFile.h"

#include <gtest/gtest.h>

namespace {

void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = (v >> (8 * i)) & 0xFF;
}

struct Image {
    int size;
    uint8_t alpha;    // alpha byte of every pixel
    bool maskTopLeft; // set the mask bit of the top-left pixel
};

// An icon file with one 32-bit bitmap per image; every pixel is blue
// (B=255) except the top-left one, which is red.
std::vector<uint8_t> MakeIcon(const std::vector<Image>& images) {
    // The header takes 6 bytes and each directory entry 16; the bitmaps are appended behind them.
    // With one image the bitmap therefore starts at byte 22, which the damage test below relies
    // on.
    std::vector<uint8_t> file(6 + 16 * images.size());
    Put16(file, 2, 1);
    Put16(file, 4, static_cast<uint16_t>(images.size()));
    for (size_t i = 0; i < images.size(); ++i) {
        const int n = images[i].size;
        // The mask has one bit per pixel, its rows padded to 4 bytes: 16 and 32 pixels both need 4
        // bytes, 48 would need 8.
        const size_t maskStride = ((n + 31) / 32) * 4;
        std::vector<uint8_t> bmp(40 + n * n * 4 + maskStride * n);
        Put32(bmp, 0, 40);
        Put32(bmp, 4, n);
        // The height field counts the colour rows and the mask rows together, so it is twice the
        // image's own.
        Put32(bmp, 8, 2 * n);
        Put16(bmp, 12, 1);
        Put16(bmp, 14, 32);
        for (int p = 0; p < n * n; ++p) {
            uint8_t* px = &bmp[40 + p * 4];
            px[0] = 255;
            px[3] = images[i].alpha;
        }
        // Rows are stored bottom-up: the top row is the last one.
        uint8_t* topLeft = &bmp[40 + (n - 1) * n * 4];
        topLeft[0] = 0;
        topLeft[2] = 255;
        if (images[i].maskTopLeft)
            bmp[40 + n * n * 4 + (n - 1) * maskStride] = 0x80;
        const size_t entry = 6 + 16 * i;
        file[entry] = static_cast<uint8_t>(n);
        file[entry + 1] = static_cast<uint8_t>(n);
        Put16(file, entry + 4, 1);
        Put16(file, entry + 6, 32);
        Put32(file, entry + 8, static_cast<uint32_t>(bmp.size()));
        // Taken before the insert below, while the file's size is still the offset at which this
        // bitmap will begin.
        Put32(file, entry + 12, static_cast<uint32_t>(file.size()));
        file.insert(file.end(), bmp.begin(), bmp.end());
    }
    return file;
}

} // namespace

TEST(IconFile, ReadsBothSizesTopRowFirstInRgba) {
    const auto file = MakeIcon({{32, 200, false}, {16, 200, false}});
    const auto images = IconFile::Read(file.data(), file.size());
    ASSERT_EQ(images.size(), 2u);
    const IconImage* large = IconFile::Find(images, 32, 32);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(IconFile::Find(images, 16, 16), nullptr);
    EXPECT_EQ(IconFile::Find(images, 48, 48), nullptr);
    const uint8_t* first = large->rgba.data();
    EXPECT_EQ(first[0], 255); // red top-left pixel
    EXPECT_EQ(first[2], 0);
    EXPECT_EQ(first[3], 200);
    const uint8_t* second = first + 4;
    EXPECT_EQ(second[0], 0);
    EXPECT_EQ(second[2], 255); // blue
}

TEST(IconFile, TakesTransparencyFromTheMaskWhenAlphaIsUnused) {
    const auto file = MakeIcon({{16, 0, true}});
    const auto images = IconFile::Read(file.data(), file.size());
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].rgba[3], 0);   // masked
    EXPECT_EQ(images[0].rgba[7], 255); // opaque
}

TEST(IconFile, DamagedFilesGiveNoImages) {
    const auto good = MakeIcon({{32, 255, false}});
    // The cuts end inside the header (5), one byte short of the first directory entry's end (21),
    // and one byte short of the mask's end.
    auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + n); };
    std::vector<std::vector<uint8_t>> bad = {{}, cut(5), cut(21), cut(good.size() - 1)};
    auto lyingCount = good;
    Put16(lyingCount, 4, 0xFFFF);
    bad.push_back(lyingCount);
    // The bitmap is 40 + 4096 + 128 = 4264 bytes long. Added to this offset in 32 bits, the sum
    // wraps to 4248, which would seem to lie inside the file of 4286 bytes.
    auto hugeOffset = good;
    Put32(hugeOffset, 6 + 12, 0xFFFFFFF0u);
    bad.push_back(hugeOffset);
    auto hugeLength = good;
    Put32(hugeLength, 6 + 8, 0xFFFFFFFFu);
    bad.push_back(hugeLength);
    auto wrongDepth = good;
    Put16(wrongDepth, 22 + 14, 24);
    bad.push_back(wrongDepth);
    auto png = good;
    png[22] = 0x89;
    png[23] = 'P';
    bad.push_back(png);
    auto notIcon = good;
    Put16(notIcon, 2, 2); // a cursor file
    bad.push_back(notIcon);
    for (size_t i = 0; i < bad.size(); ++i)
        EXPECT_TRUE(IconFile::Read(bad[i].data(), bad[i].size()).empty()) << "case " << i;
    EXPECT_TRUE(IconFile::Read(nullptr, 100).empty());
}

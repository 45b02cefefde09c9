#include "media/JpegDecoder.h"
#include "JpegEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

namespace {

struct Decoded {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bgrx;
};

Decoded DecodeOurs(JpegDecoder& decoder, const std::vector<uint8_t>& jpeg) {
    Decoded out;
    if (!decoder.DecodeJPEGHeader(jpeg.data(), jpeg.size(), &out.width, &out.height))
        return out;
    decoder.DecodeJPEGScan();
    out.ok = decoder.TakeJPEGPicture(out.width, out.height, out.bgrx);
    return out;
}

Decoded DecodeOurs(const std::vector<uint8_t>& jpeg) {
    JpegDecoder decoder;
    return DecodeOurs(decoder, jpeg);
}

struct Difference {
    int worst = 0;
    double mean = 0;
};

// Compares our B, G, R, x pixels with libjpeg-turbo's R, G, B ones.
Difference Compare(const Decoded& ours, const RgbPicture& reference) {
    Difference d;
    const size_t pixels = reference.rgb.size() / 3;
    for (size_t i = 0; i < pixels; ++i) {
        for (int c = 0; c < 3; ++c) {
            const int delta = std::abs(ours.bgrx[i * 4 + 2 - c] - reference.rgb[i * 3 + c]);
            d.worst = std::max(d.worst, delta);
            d.mean += delta;
        }
    }
    d.mean /= 3.0 * static_cast<double>(pixels);
    return d;
}

// The game truncates where libjpeg-turbo rounds (the inverse transform's
// descale and the colour products), which moves a channel by up to 4 now and
// then and by about half a step on average. Faults such as misplaced chroma,
// a wrong block order or a wrong transform constant differ by tens.
constexpr int kWorstAllowed = 4;
constexpr double kMeanAllowed = 0.75;

std::vector<uint8_t> WithByte(std::vector<uint8_t> jpeg, size_t at, uint8_t value) {
    jpeg.at(at) = value;
    return jpeg;
}

// The file with a byte of the segment whose marker is `code` overwritten;
// `offset` counts from the marker's FF.
std::vector<uint8_t> Patched(const std::vector<uint8_t>& jpeg, uint8_t code, size_t offset,
                             uint8_t value) {
    return WithByte(jpeg, JpegEncoder::FindMarker(jpeg, code) + offset, value);
}

// Exactly `size` bytes on the heap, so that a read past them is caught by
// the address sanitizer.
std::vector<uint8_t> Prefix(const std::vector<uint8_t>& jpeg, size_t size) {
    return std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(size));
}

// The file without the segments of marker `code` whose first byte has the
// high nibble `kind` (the table class of DHT, the precision of DQT).
std::vector<uint8_t> WithoutSegments(const std::vector<uint8_t>& jpeg, uint8_t code, int kind) {
    std::vector<uint8_t> file(jpeg.begin(), jpeg.begin() + 2);
    size_t at = 2;
    while (at + 4 < jpeg.size() && jpeg[at + 1] != 0xDA) {
        const size_t end = at + 2 + ((jpeg[at + 2] << 8) | jpeg[at + 3]);
        if (jpeg[at + 1] != code || (jpeg[at + 4] >> 4) != kind)
            file.insert(file.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(at),
                        jpeg.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    file.insert(file.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(at), jpeg.end());
    return file;
}

size_t ScanDataStart(const std::vector<uint8_t>& jpeg) {
    const size_t sos = JpegEncoder::FindMarker(jpeg, 0xDA);
    return sos + 2 + ((jpeg[sos + 2] << 8) | jpeg[sos + 3]);
}

std::vector<uint8_t> Encode(int width, int height, const JpegOptions& options) {
    return JpegEncoder::Encode(JpegEncoder::TestPicture(width, height), options);
}

JpegOptions Sampling(int lumaH, int lumaV, int quality = 90, int restartInterval = 0) {
    JpegOptions options;
    options.lumaH = lumaH;
    options.lumaV = lumaV;
    options.quality = quality;
    options.restartInterval = restartInterval;
    return options;
}

// ---------------------------------------------------------------------------

struct MatchCase {
    const char* name;
    int width, height;
    JpegOptions options;
};

// Named in test output by its case name rather than its bytes.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name << " " << c.width << "x" << c.height;
}

class JpegDecoderMatchesLibjpeg : public testing::TestWithParam<MatchCase> {};

TEST_P(JpegDecoderMatchesLibjpeg, EveryPixel) {
    const MatchCase& c = GetParam();
    const auto jpeg = Encode(c.width, c.height, c.options);
    const Decoded ours = DecodeOurs(jpeg);
    ASSERT_TRUE(ours.ok);
    EXPECT_EQ(ours.width, c.width);
    EXPECT_EQ(ours.height, c.height);
    ASSERT_EQ(ours.bgrx.size(), static_cast<size_t>(c.width) * c.height * 4);
    const RgbPicture reference = JpegEncoder::Decode(jpeg);
    ASSERT_EQ(reference.width, c.width);
    const Difference d = Compare(ours, reference);
    EXPECT_LE(d.worst, kWorstAllowed);
    EXPECT_LE(d.mean, kMeanAllowed);
}

const MatchCase kMatchCases[] = {
    {"Splash1024x768Y2x2", 1024, 768, Sampling(2, 2)},
    {"Padded100x75Y2x2", 100, 75, Sampling(2, 2)},
    {"Yuv422StoredY2x1", 200, 120, Sampling(2, 1, 95)},
    {"Y1x2", 120, 200, Sampling(1, 2, 75)},
    {"Yuv444", 97, 61, Sampling(1, 1, 100)},
    {"RestartEvery3Mcus", 100, 75, Sampling(2, 2, 90, 3)},
    {"RestartEveryMcuY2x1", 41, 33, Sampling(2, 1, 80, 1)},
    {"OnePixel", 1, 1, Sampling(2, 2)},
    {"CoarseQuality", 333, 222, Sampling(2, 2, 20)},
    {"FineQualityLongCodes", 160, 96, Sampling(1, 1, 99)},
};

INSTANTIATE_TEST_SUITE_P(Jpeg, JpegDecoderMatchesLibjpeg, testing::ValuesIn(kMatchCases),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------

TEST(JpegDecoder, RestartIntervalsLeaveThePictureUnchanged) {
    // 100 x 75 at Y 2x2 is 7 x 5 MCUs.
    const Decoded plain = DecodeOurs(Encode(100, 75, Sampling(2, 2)));
    ASSERT_TRUE(plain.ok);
    for (int interval : {1, 2, 7, 34, 35, 500}) {
        SCOPED_TRACE(interval);
        auto jpeg = Encode(100, 75, Sampling(2, 2, 90, interval));
        EXPECT_EQ(DecodeOurs(jpeg).bgrx, plain.bgrx);
        // The markers' numbers are not checked.
        for (size_t i = ScanDataStart(jpeg); i + 1 < jpeg.size(); ++i)
            if (jpeg[i] == 0xFF && jpeg[i + 1] >= 0xD0 && jpeg[i + 1] <= 0xD7)
                jpeg[i + 1] = 0xD5;
        EXPECT_EQ(DecodeOurs(jpeg).bgrx, plain.bgrx);
    }
}

// 100 x 75 at Y 2x2 with a restart interval of 7 MCUs: one per MCU row of 16
// pixel rows. The data of the second interval is damaged by `damage`, which
// gets its first and its end (the next marker).
using Damage = std::function<void(std::vector<uint8_t>&, size_t, size_t)>;

Decoded DecodeWithSecondIntervalDamaged(const std::vector<uint8_t>& jpeg, const Damage& damage) {
    const size_t first = JpegEncoder::FindMarker(jpeg, 0xD0) + 2;
    const size_t end = JpegEncoder::FindMarker(jpeg, 0xD1);
    EXPECT_LT(end, jpeg.size());
    std::vector<uint8_t> damaged = jpeg;
    damage(damaged, first, end);
    return DecodeOurs(damaged);
}

TEST(JpegDecoder, ADamagedRestartIntervalSpoilsOnlyItsOwnMcus) {
    const auto jpeg = Encode(100, 75, Sampling(2, 2, 90, 7));
    const Decoded clean = DecodeOurs(jpeg);
    ASSERT_TRUE(clean.ok);
    // Zeros decode as some other data that runs on into the marker...
    const Damage zeroMiddle = [](std::vector<uint8_t>& file, size_t first, size_t end) {
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(first + (end - first) / 4),
                  file.begin() + static_cast<std::ptrdiff_t>(end - (end - first) / 4), 0);
    };
    // ...while seven MCUs of DC 0 and end of block codes (Y: 00 1010 four
    // times, Cb and Cr: 00 00) stop well before it.
    const Damage flatStart = [](std::vector<uint8_t>& file, size_t first, size_t) {
        for (int mcu = 0; mcu < 7; ++mcu)
            for (uint8_t byte : {0x28, 0xA2, 0x8A, 0x00})
                file[first++] = byte;
    };
    const size_t row = 100 * 4 * 16;
    for (const Damage& damage : {zeroMiddle, flatStart}) {
        const Decoded broken = DecodeWithSecondIntervalDamaged(jpeg, damage);
        ASSERT_TRUE(broken.ok);
        const auto a = clean.bgrx.begin(), b = broken.bgrx.begin();
        EXPECT_TRUE(std::equal(a, a + row, b));
        EXPECT_FALSE(std::equal(a + row, a + 2 * row, b + row));
        EXPECT_TRUE(std::equal(a + 2 * row, clean.bgrx.end(), b + 2 * row));
    }
    // The flat MCUs come out mid-grey: the prediction starts again at 0.
    const Decoded grey = DecodeWithSecondIntervalDamaged(jpeg, flatStart);
    EXPECT_TRUE(std::all_of(grey.bgrx.begin() + row, grey.bgrx.begin() + 2 * row,
                            [](uint8_t v) { return v == 128 || v == 0; }));
}

// Flat 8 x 8 blocks at quality 100 come through the transform unchanged, so
// the colours show the conversion alone: products cut toward zero, sums
// clamped.
TEST(JpegDecoder, ConvertsColoursWithProductsCutTowardZero) {
    struct Case {
        uint8_t y, cb, cr;
        uint8_t b, g, r;
    };
    const Case cases[] = {
        {128, 128, 128, 128, 128, 128}, {100, 200, 60, 227, 124, 5}, {128, 127, 127, 127, 128, 127},
        {250, 255, 255, 255, 117, 255}, {10, 0, 0, 0, 145, 0},       {60, 140, 170, 81, 27, 118},
    };
    const int count = static_cast<int>(std::size(cases));
    RgbPicture ycbcr{8 * count, 8, std::vector<uint8_t>(static_cast<size_t>(count) * 64 * 3)};
    for (int x = 0; x < ycbcr.width; ++x)
        for (int y = 0; y < 8; ++y) {
            uint8_t* p = &ycbcr.rgb[(static_cast<size_t>(y) * ycbcr.width + x) * 3];
            const Case& c = cases[x / 8];
            p[0] = c.y;
            p[1] = c.cb;
            p[2] = c.cr;
        }
    JpegOptions options = Sampling(1, 1, 100);
    options.ycbcrInput = true;
    const Decoded ours = DecodeOurs(JpegEncoder::Encode(ycbcr, options));
    ASSERT_TRUE(ours.ok);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        for (int pixel : {0, 8 * count * 7 + 7}) { // a block's first and last pixel
            const uint8_t* p = &ours.bgrx[static_cast<size_t>(8 * i + pixel) * 4];
            EXPECT_EQ(p[0], cases[i].b);
            EXPECT_EQ(p[1], cases[i].g);
            EXPECT_EQ(p[2], cases[i].r);
        }
    }
}

// Halves of 100 and 101 (and of 155 and 156) make blocks whose transform
// comes out exactly halfway between two levels once the weak AC coefficients
// are quantised away; halfway rounds up.
TEST(JpegDecoder, RoundsSamplesHalfwayBetweenLevelsUp) {
    RgbPicture ycbcr{16, 8, std::vector<uint8_t>(16 * 8 * 3, 128)};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            ycbcr.rgb[(y * 16 + x) * 3] = static_cast<uint8_t>((x < 8 ? 100 : 155) + (x % 8) / 4);
    JpegOptions options = Sampling(1, 1);
    options.ycbcrInput = true;
    options.acStep = 255;
    const Decoded ours = DecodeOurs(JpegEncoder::Encode(ycbcr, options));
    ASSERT_TRUE(ours.ok);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint8_t* p = &ours.bgrx[(y * 16 + x) * 4];
            const int expected = x < 8 ? 101 : 156;
            ASSERT_EQ(p[0], expected);
            ASSERT_EQ(p[1], expected);
            ASSERT_EQ(p[2], expected);
        }
}

// ---------------------------------------------------------------------------

struct Refusal {
    const char* name;
    std::vector<uint8_t> file;
    bool sound; // a correct JPEG (libjpeg-turbo reads it) that is merely unsupported
};

std::vector<Refusal> Refusals() {
    const auto good = Encode(40, 30, Sampling(2, 2));
    JpegOptions progressive, grey, cb2x1 = Sampling(2, 1), luma4x1 = Sampling(4, 1);
    JpegOptions bare;
    progressive.progressive = true;
    grey.grey = true;
    cb2x1.cbH = 2;
    bare.withoutTables = true;
    return {
        {"Progressive", Encode(40, 30, progressive), true},
        {"GreyScale", Encode(40, 30, grey), true},
        {"ExifFirst", JpegEncoder::WithExifFirst(good), true},
        {"Thumbnail", JpegEncoder::WithThumbnail(good, 4, 3), true},
        {"ThumbnailWidthOnly", JpegEncoder::WithThumbnail(good, 4, 0), true},
        {"ThumbnailHeightOnly", JpegEncoder::WithThumbnail(good, 0, 3), true},
        {"SixteenBitQuantTable", JpegEncoder::WithWideQuantTable(good), true},
        {"CbSampled2x1", Encode(40, 30, cb2x1), true},
        {"LumaSampled4x1", Encode(40, 30, luma4x1), true},
        {"JfifVersion2", WithByte(good, 11, 2), false},
        {"ExtendedFrame", Patched(good, 0xC0, 1, 0xC1), true},
        {"TwelveBitSamples", Patched(good, 0xC0, 4, 12), false},
        {"HuffmanTableId4", Patched(good, 0xC4, 4, 0x04), false},
        {"ScanUsesUndefinedTables", Patched(good, 0xDA, 6, 0x22), false},
        {"NoTablesInFile", Encode(40, 30, bare), false},
        {"HugePicture", Patched(Patched(good, 0xC0, 5, 0xFF), 0xC0, 7, 0xFF), false},
        {"TruncatedHeader", Prefix(good, JpegEncoder::FindMarker(good, 0xC4) + 10), false},
        {"JustTheJfifSegment", Prefix(good, 21), false},
        {"Empty", {}, false},
    };
}

TEST(JpegDecoder, RefusesWhatItDoesNotRead) {
    for (const Refusal& refusal : Refusals()) {
        SCOPED_TRACE(refusal.name);
        if (refusal.sound) {
            ASSERT_GT(JpegEncoder::Decode(refusal.file).width, 0) << "the fixture is broken";
        }
        JpegDecoder decoder;
        int width = -1, height = -1;
        EXPECT_FALSE(
            decoder.DecodeJPEGHeader(refusal.file.data(), refusal.file.size(), &width, &height));
        decoder.DecodeJPEGScan(); // does nothing after a refusal
        std::vector<uint8_t> pixels;
        EXPECT_FALSE(decoder.TakeJPEGPicture(40, 30, pixels));
    }
}

TEST(JpegDecoder, PassesOverOtherSegmentsStrayBytesAndFillBytes) {
    const auto plain = Encode(40, 30, Sampling(2, 2));
    // Right after APP0: a comment, two stray bytes, an APP2 segment and two
    // fill bytes.
    const std::vector<uint8_t> extra = {0xFF, 0xFE, 0, 5, 'h',  'i',  '!',  0x00, 0x12,
                                        0xFF, 0xE2, 0, 4, 0xAB, 0xCD, 0xFF, 0xFF};
    auto decorated = plain;
    decorated.insert(decorated.begin() + 20, extra.begin(), extra.end());
    ASSERT_GT(JpegEncoder::Decode(decorated).width, 0);
    const Decoded a = DecodeOurs(plain), b = DecodeOurs(decorated);
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(a.bgrx, b.bgrx);
}

TEST(JpegDecoder, OneDecoderReadsFileAfterFile) {
    const auto first = Encode(64, 48, Sampling(2, 2));
    const auto second = Encode(37, 29, Sampling(1, 1, 70, 2));
    JpegDecoder decoder;
    const Decoded a = DecodeOurs(decoder, first);
    ASSERT_TRUE(a.ok);
    const Decoded b = DecodeOurs(decoder, second);
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(b.bgrx, DecodeOurs(second).bgrx);
    EXPECT_EQ(DecodeOurs(decoder, first).bgrx, a.bgrx);
}

// The tables of the file before must not stand in for missing ones.
TEST(JpegDecoder, RefusesAFileWithoutTheTablesItsScanUses) {
    const auto full = Encode(40, 30, Sampling(2, 2));
    struct Missing {
        const char* name;
        uint8_t code;
        int kind;
    };
    const Missing missing[] = {
        {"Quantisation", 0xDB, 0}, {"HuffmanDc", 0xC4, 0}, {"HuffmanAc", 0xC4, 1}};
    JpegDecoder decoder;
    for (const Missing& m : missing) {
        SCOPED_TRACE(m.name);
        ASSERT_TRUE(DecodeOurs(decoder, full).ok);
        EXPECT_FALSE(DecodeOurs(decoder, WithoutSegments(full, m.code, m.kind)).ok);
    }
}

TEST(JpegDecoder, HandsOutThePictureOnceAndOnlyAfterTheScan) {
    const auto jpeg = Encode(40, 30, Sampling(2, 2));
    JpegDecoder decoder;
    int width = 0, height = 0;
    ASSERT_TRUE(decoder.DecodeJPEGHeader(jpeg.data(), jpeg.size(), &width, &height));
    std::vector<uint8_t> pixels;
    EXPECT_FALSE(decoder.TakeJPEGPicture(width, height, pixels));
    decoder.DecodeJPEGScan();
    EXPECT_FALSE(decoder.TakeJPEGPicture(width + 100, height, pixels));
    EXPECT_TRUE(decoder.TakeJPEGPicture(width, height, pixels));
    EXPECT_EQ(pixels.size(), 40u * 30 * 4);
    EXPECT_FALSE(decoder.TakeJPEGPicture(width, height, pixels));
}

TEST(JpegDecoder, SurvivesScanDataThatEndsEarly) {
    const auto jpeg = Encode(96, 64, Sampling(2, 2, 90, 4));
    const Decoded full = DecodeOurs(jpeg);
    ASSERT_TRUE(full.ok);
    const size_t start = ScanDataStart(jpeg);
    const size_t rowBytes = 96 * 4;
    for (size_t cut : {start, start + 1, (start + jpeg.size()) / 2, jpeg.size() - 3}) {
        SCOPED_TRACE(cut);
        const Decoded part = DecodeOurs(Prefix(jpeg, cut));
        ASSERT_TRUE(part.ok);
        ASSERT_EQ(part.bgrx.size(), full.bgrx.size());
        // Whatever had arrived decodes as in the whole file.
        if (cut >= (start + jpeg.size()) / 2) {
            EXPECT_TRUE(std::equal(full.bgrx.begin(), full.bgrx.begin() + 16 * rowBytes,
                                   part.bgrx.begin()));
        }
    }
}

// ---------------------------------------------------------------------------

// What loading a texture made of the decoder's picture: bottom row first,
// R, G, B, 255.
std::vector<uint8_t> AsTextureRows(const Decoded& picture) {
    std::vector<uint8_t> rows(picture.bgrx.size());
    const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
    for (int row = 0; row < picture.height; ++row)
        for (size_t i = 0; i < rowBytes; i += 4) {
            const uint8_t* from = &picture.bgrx[row * rowBytes + i];
            uint8_t* to = &rows[(picture.height - 1 - row) * rowBytes + i];
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = 255;
        }
    return rows;
}

TEST(JpegDecoder, DecodesStraightIntoTextureRowsWithTheSamePixels) {
    const MatchCase cases[] = {
        {"Padded100x75Y2x2", 100, 75, Sampling(2, 2)},
        {"Yuv422Odd", 41, 33, Sampling(2, 1, 80, 1)},
        {"Y1x2", 37, 50, Sampling(1, 2, 75)},
        {"Yuv444", 97, 61, Sampling(1, 1, 100)},
        {"OnePixel", 1, 1, Sampling(2, 2)},
        {"Wide", 300, 16, Sampling(2, 2, 90, 3)},
    };
    JpegDecoder decoder; // one decoder for all, and for both ways
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto jpeg = Encode(c.width, c.height, c.options);
        const Decoded picture = DecodeOurs(decoder, jpeg);
        ASSERT_TRUE(picture.ok);
        int width = 0, height = 0;
        ASSERT_TRUE(decoder.DecodeJPEGHeader(jpeg.data(), jpeg.size(), &width, &height));
        std::vector<uint8_t> rows;
        ASSERT_TRUE(decoder.DecodeJPEGTexture(rows));
        EXPECT_EQ(rows, AsTextureRows(picture));
        // The scan is used up: nothing more to decode or take.
        std::vector<uint8_t> again;
        EXPECT_FALSE(decoder.DecodeJPEGTexture(again));
        EXPECT_FALSE(decoder.TakeJPEGPicture(width, height, again));
    }
    JpegDecoder fresh;
    std::vector<uint8_t> rows;
    EXPECT_FALSE(fresh.DecodeJPEGTexture(rows)); // no header read
}

} // namespace

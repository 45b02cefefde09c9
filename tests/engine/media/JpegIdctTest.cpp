#include "media/JpegIdct.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

// The transform written out plainly, one value at a time: the same float
// operations in the same order, then the cut, the descale and the clamp by
// the range table. The vector transform must give exactly its bytes.
void PlainIdct8(float* v, int step) {
    const float e0 = v[0] + v[4 * step];
    const float e1 = v[0] - v[4 * step];
    const float e3 = v[2 * step] + v[6 * step];
    const float e2 = (v[2 * step] - v[6 * step]) * 1.414213562f - e3;
    const float even0 = e0 + e3, even3 = e0 - e3, even1 = e1 + e2, even2 = e1 - e2;
    const float z13 = v[5 * step] + v[3 * step];
    const float z10 = v[5 * step] - v[3 * step];
    const float z11 = v[step] + v[7 * step];
    const float z12 = v[step] - v[7 * step];
    const float odd7 = z11 + z13;
    const float rot = (z11 - z13) * 1.414213562f;
    const float z5 = (z10 + z12) * 1.847759065f;
    const float odd6 = (z5 - z10 * 2.613125930f) - odd7;
    const float odd5 = rot - odd6;
    const float odd4 = (z5 - z12 * 1.082392200f) - odd5;
    const float out[8] = {even0 + odd7, even1 + odd6, even2 + odd5, even3 + odd4,
                          even3 - odd4, even2 - odd5, even1 - odd6, even0 - odd7};
    for (int i = 0; i < 8; ++i)
        v[i * step] = out[i];
}

// 256 zeros, 0..255, 384 times 255, 384 zeros, 0..127, indexed from 384.
uint8_t RangeLimit(float value) {
    const int index = 384 + (((static_cast<int>(value) + 4) >> 3) & 1023);
    if (index < 256 || (index >= 896 && index < 1280))
        return 0;
    if (index < 512)
        return static_cast<uint8_t>(index - 256);
    if (index < 896)
        return 255;
    return static_cast<uint8_t>(index - 1280);
}

void PlainTransform(const int16_t* coef, const float* quant, uint8_t* out) {
    float v[64];
    for (int i = 0; i < 64; ++i)
        v[i] = static_cast<float>(coef[i]) * quant[i];
    for (int column = 0; column < 8; ++column)
        PlainIdct8(v + column, 8);
    for (int row = 0; row < 8; ++row)
        PlainIdct8(v + row * 8, 1);
    for (int i = 0; i < 64; ++i)
        out[i] = RangeLimit(v[i]);
}

// Steps as the decoder makes them: the file's byte times the two scales.
void MakeQuant(std::mt19937& random, int smallest, float* quant) {
    for (int i = 0; i < 64; ++i) {
        const int step = smallest + static_cast<int>(random() % (256 - smallest));
        quant[i] = static_cast<float>(step * JpegIdct::kScale[i / 8] * JpegIdct::kScale[i % 8]);
    }
}

// Which coefficients a block of each shape may have non-zero; the transform
// takes shortcuts for several of them.
struct Shape {
    const char* name;
    bool (*allowed)(int row, int column);
};

const Shape kShapes[] = {
    {"DcOnly", [](int r, int c) { return r == 0 && c == 0; }},
    {"FirstColumnOnly", [](int, int c) { return c == 0; }},
    {"FirstRowOnly", [](int r, int) { return r == 0; }},
    {"LeftColumnsOnly", [](int, int c) { return c < 4; }},
    {"RightColumnsBelowFirstRow", [](int r, int c) { return r == 0 || c >= 4; }},
    {"FirstColumnAndOneMore", [](int r, int c) { return c == 0 || (r == 0 && c == 5); }},
    {"Everywhere", [](int, int) { return true; }},
};

// Coefficients of the shape: sparse or dense, small or up to the 16-bit
// extremes (whose outputs wrap in the 10-bit descale).
void MakeBlock(std::mt19937& random, const Shape& shape, int magnitude, int16_t* coef) {
    for (int i = 0; i < 64; ++i) {
        coef[i] = 0;
        if (!shape.allowed(i / 8, i % 8) || (i != 0 && random() % 3 == 0))
            continue;
        coef[i] =
            static_cast<int16_t>(static_cast<int>(random() % (2 * magnitude + 1)) - magnitude);
    }
}

} // namespace

TEST(JpegIdct, GivesThePlainTransformsBytesForEveryShapeOfBlock) {
    std::mt19937 random(11);
    JpegIdct idct;
    for (const Shape& shape : kShapes)
        for (int magnitude : {3, 60, 1000, 32767})
            for (int smallestStep : {0, 1, 200}) {
                SCOPED_TRACE(std::string(shape.name) + " magnitude " + std::to_string(magnitude) +
                             " smallest step " + std::to_string(smallestStep));
                for (int n = 0; n < 40; ++n) {
                    float quant[64];
                    MakeQuant(random, smallestStep, quant);
                    alignas(16) int16_t coef[64];
                    MakeBlock(random, shape, magnitude, coef);
                    uint8_t expected[64];
                    PlainTransform(coef, quant, expected);
                    // Written with a stride wider than the block, to catch
                    // rows put in the wrong place.
                    uint8_t out[8 * 24];
                    std::memset(out, 0xAB, sizeof out);
                    idct.Transform(coef, quant, out, 24);
                    for (int row = 0; row < 8; ++row) {
                        ASSERT_EQ(std::memcmp(out + row * 24, expected + row * 8, 8), 0)
                            << "block " << n << " row " << row;
                        EXPECT_EQ(out[row * 24 + 8], 0xAB);
                    }
                    const int16_t zeros[64] = {};
                    ASSERT_EQ(std::memcmp(coef, zeros, sizeof zeros), 0) << "left uncleared";
                }
            }
}

TEST(JpegIdct, TransformsAFlatBlockAsTheWholeTransformDoes) {
    JpegIdct idct;
    const float quant[64] = {16.0f, 11.0f};
    for (int dc : {-2048, -1025, -129, -65, -1, 0, 1, 63, 64, 127, 128, 1023, 2047, 32767}) {
        alignas(16) int16_t coef[64] = {static_cast<int16_t>(dc)};
        uint8_t expected[64], out[64];
        PlainTransform(coef, quant, expected);
        idct.TransformFlat(static_cast<float>(dc) * quant[0], out, 8);
        EXPECT_EQ(std::memcmp(out, expected, 64), 0) << dc;
    }
}

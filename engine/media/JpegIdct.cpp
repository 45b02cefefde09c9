#include "media/JpegIdct.h"

#include "media/ByteLanes.h"

#include <cstring>

const double JpegIdct::kScale[8] = {1.0, 1.387039845, 1.306562965, 1.175875602,
                                    1.0, 0.785694958, 0.541196100, 0.275899379};

namespace {

using namespace ByteLanes;
// Four float or integer lanes at a time.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int32_t __attribute__((vector_size(16)));
using UInt4 = uint32_t __attribute__((vector_size(16)));

constexpr float kSqrt2 = 1.414213562f;
constexpr float kTwoCos1 = 1.847759065f; // 2 cos(pi/8)
constexpr float kCosDiff = 1.082392200f; // 2 (cos(pi/8) - cos(3pi/8))
constexpr float kCosSum = 2.613125930f;  // 2 (cos(pi/8) + cos(3pi/8))

// One 8-point pass over v[0..7] in place, four lanes at once. The even
// inputs give the symmetric half of the result, the odd ones the
// antisymmetric half.
inline void Idct8(Float4* v) {
    using T = Float4;
    const T e0 = v[0] + v[4];
    const T e1 = v[0] - v[4];
    const T e3 = v[2] + v[6];
    const T e2 = (v[2] - v[6]) * kSqrt2 - e3;
    const T even0 = e0 + e3, even3 = e0 - e3;
    const T even1 = e1 + e2, even2 = e1 - e2;

    const T z13 = v[5] + v[3];
    const T z10 = v[5] - v[3];
    const T z11 = v[1] + v[7];
    const T z12 = v[1] - v[7];
    const T odd7 = z11 + z13;
    const T rot = (z11 - z13) * kSqrt2;
    const T z5 = (z10 + z12) * kTwoCos1;
    const T odd6 = (z5 - z10 * kCosSum) - odd7;
    const T odd5 = rot - odd6;
    const T odd4 = (z5 - z12 * kCosDiff) - odd5;

    v[0] = even0 + odd7;
    v[7] = even0 - odd7;
    v[1] = even1 + odd6;
    v[6] = even1 - odd6;
    v[2] = even2 + odd5;
    v[5] = even2 - odd5;
    v[3] = even3 + odd4;
    v[4] = even3 - odd4;
}

// The pass for columns whose coefficients below the first row are all zero:
// every sum and difference above then adds or subtracts exact zeros, so each
// output is the first row's value, bit for bit.
inline void Idct8OnlyFirst(Float4* v) {
    for (int r = 1; r < 8; ++r)
        v[r] = v[0];
}

// out[c] = column c of the 4 x 4 block whose rows are in[0..3].
inline void Transpose4(const Float4* in, Float4* out) {
    const Float4 ab01 = __builtin_shufflevector(in[0], in[1], 0, 4, 1, 5);
    const Float4 ab23 = __builtin_shufflevector(in[0], in[1], 2, 6, 3, 7);
    const Float4 cd01 = __builtin_shufflevector(in[2], in[3], 0, 4, 1, 5);
    const Float4 cd23 = __builtin_shufflevector(in[2], in[3], 2, 6, 3, 7);
    out[0] = __builtin_shufflevector(ab01, cd01, 0, 1, 4, 5);
    out[1] = __builtin_shufflevector(ab01, cd01, 2, 3, 6, 7);
    out[2] = __builtin_shufflevector(ab23, cd23, 0, 1, 4, 5);
    out[3] = __builtin_shufflevector(ab23, cd23, 2, 3, 6, 7);
}

// Lanes 0-3 (or 4-7) sign-extended to 32 bits: each one is put in the top
// half of a 32-bit lane and shifted back down, which compilers turn into an
// unpack and a shift rather than a conversion per lane.
inline Int4 WidenFirst(Short8 v) {
    return (Int4)__builtin_shufflevector(Short8{}, v, 0, 8, 1, 9, 2, 10, 3, 11) >> 16;
}
inline Int4 WidenSecond(Short8 v) {
    return (Int4)__builtin_shufflevector(Short8{}, v, 4, 12, 5, 13, 6, 14, 7, 15) >> 16;
}

// Row r of the coefficients, dequantised: columns 0-3 and 4-7. The row is
// cleared once read (a store per row; clearing the block at once would
// become a slower string instruction).
inline Short8 TakeRow(int16_t* coef, const float* quant, int r, Float4* left, Float4* right) {
    Short8 row;
    std::memcpy(&row, coef + r * 8, sizeof row);
    const Short8 zero = {};
    std::memcpy(coef + r * 8, &zero, sizeof zero);
    Float4 stepsLeft, stepsRight;
    std::memcpy(&stepsLeft, quant + r * 8, sizeof stepsLeft);
    std::memcpy(&stepsRight, quant + r * 8 + 4, sizeof stepsRight);
    *left = __builtin_convertvector(WidenFirst(row), Float4) * stepsLeft;
    *right = __builtin_convertvector(WidenSecond(row), Float4) * stepsRight;
    return row;
}

// A transform output as a sample before clamping: cut to an integer,
// descaled by 8 with rounding, kept to 10 bits as a signed number, shifted
// up by 128. Values stay far inside int: coefficients are below 2^15 and
// steps below 2^9, which bounds the transform's output by about 2^30.
// (The vector casts keep the bits, so the sums wrap and the sign is taken
// from bit 9 of the descaled value.)
inline Int4 Level(Float4 values) {
    const UInt4 descaled = ((UInt4) __builtin_convertvector(values, Int4) + 4) << 19;
    return ((Int4)descaled >> 22) + 128;
}

// Rows 0-3 and 4-7 of one column, as sixteen-bit lanes in the order rows 0,
// 4, 1, 5, 2, 6, 3, 7 (each value fits in 16 bits).
inline Short8 Column(Float4 top, Float4 bottom) {
    const UInt4 both = ((UInt4)Level(top) & 0xFFFF) | ((UInt4)Level(bottom) << 16);
    return (Short8)both;
}

// Two rows of eight samples: the first half of pair to row `first`, the
// second half to row first + 4.
inline void StoreRows(Byte16 pair, uint8_t* out, int stride, int first) {
    std::memcpy(out + first * stride, &pair, 8);
    std::memcpy(out + (first + 4) * stride, reinterpret_cast<const uint8_t*>(&pair) + 8, 8);
}

// Writes the block from its columns (top[x]: rows 0-3 of column x,
// bottom[x]: rows 4-7): the columns become clamped bytes, then an 8 x 8
// transpose of bytes turns them into rows.
inline void StoreBlock(const Float4* top, const Float4* bottom, uint8_t* out, int stride) {
    Short8 columns[8];
    for (int x = 0; x < 8; ++x)
        columns[x] = Column(top[x], bottom[x]);
    const Byte16 c02 = Clamp255(columns[0], columns[2]), c13 = Clamp255(columns[1], columns[3]);
    const Byte16 c46 = Clamp255(columns[4], columns[6]), c57 = Clamp255(columns[5], columns[7]);
    // Pairs of columns 0-1, 2-3, 4-5 and 6-7, then runs of 0-3 and 4-7, for
    // the rows in the order 0, 4, 1, 5, 2, 6, 3, 7.
    const Byte16 a = Zip1Low(c02, c13), b = Zip1High(c02, c13);
    const Byte16 c = Zip1Low(c46, c57), d = Zip1High(c46, c57);
    const Byte16 e = Zip2Low(a, b), f = Zip2High(a, b);
    const Byte16 g = Zip2Low(c, d), h = Zip2High(c, d);
    StoreRows(Zip4Low(e, g), out, stride, 0);
    StoreRows(Zip4High(e, g), out, stride, 1);
    StoreRows(Zip4Low(f, h), out, stride, 2);
    StoreRows(Zip4High(f, h), out, stride, 3);
}

// Writes the block whose columns after the first are all zero: the row pass
// then adds and subtracts only exact zeros to each row's first value, so every
// row is that value eight times. top and bottom hold rows 0-3 and 4-7 of the
// transformed first column.
inline void StoreRowsOfOneValue(Float4 top, Float4 bottom, uint8_t* out, int stride) {
    const Short8 zero = {};
    const Byte16 samples = Clamp255(Column(top, bottom), zero);
    // samples[i] is the value of row 0, 4, 1, 5, 2, 6, 3, 7 in turn.
    static const int kRowOf[8] = {0, 4, 1, 5, 2, 6, 3, 7};
    for (int i = 0; i < 8; ++i)
        std::memset(out + kRowOf[i] * stride, samples[i], 8);
}

// True when lanes first..first+3 of v are all zero.
inline bool QuarterIsZero(Short8 v, int first) {
    uint64_t bits;
    std::memcpy(&bits, reinterpret_cast<const uint8_t*>(&v) + first * 2, sizeof bits);
    return bits == 0;
}

} // namespace

// Columns first, then rows, four lanes at a time: the block is held as a
// left and a right half (columns 0-3 and 4-7 of each row), then turned into a
// top and a bottom half (rows 0-3 and 4-7 of each column).
void JpegIdct::Transform(int16_t* coef, const float* quant, uint8_t* out, int stride) const {
    Float4 left[8], right[8];
    const Short8 row0 = TakeRow(coef, quant, 0, &left[0], &right[0]);
    Short8 below = {}; // the rows after the first, or-ed together
    for (int r = 1; r < 8; ++r)
        below |= TakeRow(coef, quant, r, &left[r], &right[r]);
    QuarterIsZero(below, 0) ? Idct8OnlyFirst(left) : Idct8(left);
    // Lanes 1-7: the columns after the first, in any row.
    const Short8 beside = below | row0;
    if (QuarterIsZero(beside, 1) && QuarterIsZero(beside, 4)) {
        Float4 top[4], bottom[4];
        Transpose4(left, top);
        Transpose4(left + 4, bottom);
        StoreRowsOfOneValue(top[0], bottom[0], out, stride);
        return;
    }
    QuarterIsZero(below, 4) ? Idct8OnlyFirst(right) : Idct8(right);
    Float4 top[8], bottom[8];
    Transpose4(left, top);
    Transpose4(right, top + 4);
    Transpose4(left + 4, bottom);
    Transpose4(right + 4, bottom + 4);
    Idct8(top);
    Idct8(bottom);
    StoreBlock(top, bottom, out, stride);
}

void JpegIdct::TransformFlat(float dc, uint8_t* out, int stride) const {
    const Int4 level = Level(Float4{} + dc);
    const int sample = level[0] < 0 ? 0 : level[0] > 255 ? 255 : level[0];
    for (int r = 0; r < 8; ++r)
        std::memset(out + r * stride, sample, 8);
}

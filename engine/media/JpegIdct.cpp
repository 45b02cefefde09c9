#include "media/JpegIdct.h"

#include <cstring>

const double JpegIdct::kScale[8] = {1.0, 1.387039845, 1.306562965, 1.175875602,
                                    1.0, 0.785694958, 0.541196100, 0.275899379};

namespace {

// Four lanes at a time; GCC and Clang both provide these vector types.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int32_t __attribute__((vector_size(16)));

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

// Cut to an integer, descaled by 8 with rounding, kept to 10 bits. Values
// stay far inside int: coefficients are below 2^15 and steps below 2^9, which
// bounds the transform's output by about 2^30.
inline int TenBits(float value) {
    return ((static_cast<int>(value) + 4) >> 3) & 1023;
}

inline Int4 TenBits(Float4 values) {
    return ((__builtin_convertvector(values, Int4) + 4) >> 3) & 1023;
}

} // namespace

JpegIdct::JpegIdct() {
    uint8_t* t = m_rangeLimit;
    std::memset(t, 0, 256);
    for (int i = 0; i < 256; ++i)
        t[256 + i] = static_cast<uint8_t>(i);
    std::memset(t + 512, 255, 384);
    std::memset(t + 896, 0, 384);
    for (int i = 0; i < 128; ++i)
        t[1280 + i] = static_cast<uint8_t>(i);
}

uint8_t JpegIdct::ToSample(float value) const {
    return m_rangeLimit[kRangeCentre + TenBits(value)];
}

// Columns first, then rows, four lanes at a time: the block is held as a
// left and a right half (columns 0-3 and 4-7 of each row), then turned into a
// top and a bottom half (rows 0-3 and 4-7 of each column).
void JpegIdct::Transform(const float* coef, uint8_t* out, int stride) const {
    Float4 left[8], right[8];
    for (int r = 0; r < 8; ++r) {
        std::memcpy(&left[r], coef + r * 8, sizeof(Float4));
        std::memcpy(&right[r], coef + r * 8 + 4, sizeof(Float4));
    }
    Idct8(left);
    Idct8(right);
    Float4 top[8], bottom[8];
    Transpose4(left, top);
    Transpose4(right, top + 4);
    Transpose4(left + 4, bottom);
    Transpose4(right + 4, bottom + 4);
    Idct8(top);
    Idct8(bottom);
    const uint8_t* limit = m_rangeLimit + kRangeCentre;
    for (int x = 0; x < 8; ++x) {
        const Int4 upper = TenBits(top[x]);
        const Int4 lower = TenBits(bottom[x]);
        for (int r = 0; r < 4; ++r) {
            out[r * stride + x] = limit[upper[r]];
            out[(r + 4) * stride + x] = limit[lower[r]];
        }
    }
}

void JpegIdct::TransformFlat(float dc, uint8_t* out, int stride) const {
    const uint8_t sample = ToSample(dc);
    for (int r = 0; r < 8; ++r)
        std::memset(out + r * stride, sample, 8);
}

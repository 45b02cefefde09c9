#pragma once
// The inverse DCT of one 8x8 JPEG block: the scaled floating-point kind of
// Arai, Agui and Nakajima, whose per-coefficient scale factors are folded
// into the quantisation tables beforehand (see kScale). Output samples get
// the level shift of 128 and are clamped to 0..255.
#include <cstdint>

class JpegIdct {
public:
    // s(u) of the scaled transform: coefficient (row j, column k) must be
    // multiplied by kScale[j] * kScale[k] before Transform.
    static const double kScale[8];

    JpegIdct();

    // Turns 64 scaled coefficients (row by row) into 8 rows of 8 samples,
    // the rows `stride` bytes apart.
    void Transform(const float* coef, uint8_t* out, int stride) const;

    // The same for a block whose only non-zero coefficient is the first one:
    // every sample comes out equal.
    void TransformFlat(float dc, uint8_t* out, int stride) const;

private:
    uint8_t ToSample(float value) const;

    // 256 zeros, 0..255, 384 times 255, 384 zeros, 0..127: indexed from
    // kRangeCentre by a 10-bit value, it adds 128 and clamps, so that small
    // overshoots either way saturate instead of wrapping.
    static constexpr int kRangeCentre = 384;
    uint8_t m_rangeLimit[1408];
};

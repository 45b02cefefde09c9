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

    // Turns 64 quantised coefficients (row by row) into 8 rows of 8 samples,
    // the rows `stride` bytes apart. Each coefficient is dequantised as
    // float(coef) * quant, quant holding the scaled steps row by row. The
    // coefficients are left all zero, ready for the next block.
    void Transform(int16_t* coef, const float* quant, uint8_t* out, int stride) const;

    // The same for a block whose only non-zero coefficient is the first one,
    // given dequantised: every sample comes out equal.
    void TransformFlat(float dc, uint8_t* out, int stride) const;
};

#include "media/JpegColourConverter.h"

#include <cstring>

namespace {

// Eight lanes at a time; GCC and Clang both provide these vector types.
using Short8 = int16_t __attribute__((vector_size(16)));
using Short4 = int16_t __attribute__((vector_size(8)));
using Int4 = int32_t __attribute__((vector_size(16)));
using Byte8 = uint8_t __attribute__((vector_size(8)));

// Where B, G and R go in a pixel word so that memory holds B, G, R, 0.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr int kBlueShift = 24, kGreenShift = 16, kRedShift = 8;
#else
constexpr int kBlueShift = 0, kGreenShift = 8, kRedShift = 16;
#endif

// The products are cut toward zero, as integer conversion does.
int Product(double factor, int chroma) {
    return static_cast<int>(factor * (chroma - 128));
}

inline Short8 Clamp255(Short8 v) {
    v &= ~(v < 0);
    const Short8 over = v > 255;
    return (v & ~over) | (over & 255);
}

inline Int4 Widen(Short4 v) {
    return __builtin_convertvector(v, Int4);
}

// Eight pixels from eight luminance samples and the offsets for each.
inline void WritePixels8(const uint8_t* luma, Short8 red, Short8 green, Short8 blue, uint8_t* out) {
    Byte8 samples;
    std::memcpy(&samples, luma, sizeof samples);
    const Short8 y = __builtin_convertvector(samples, Short8);
    const Short8 b = Clamp255(y + blue), g = Clamp255(y + green), r = Clamp255(y + red);
    const Int4 left = (Widen(__builtin_shufflevector(b, b, 0, 1, 2, 3)) << kBlueShift) |
                      (Widen(__builtin_shufflevector(g, g, 0, 1, 2, 3)) << kGreenShift) |
                      (Widen(__builtin_shufflevector(r, r, 0, 1, 2, 3)) << kRedShift);
    const Int4 right = (Widen(__builtin_shufflevector(b, b, 4, 5, 6, 7)) << kBlueShift) |
                       (Widen(__builtin_shufflevector(g, g, 4, 5, 6, 7)) << kGreenShift) |
                       (Widen(__builtin_shufflevector(r, r, 4, 5, 6, 7)) << kRedShift);
    std::memcpy(out, &left, sizeof left);
    std::memcpy(out + sizeof left, &right, sizeof right);
}

// Each of the first (or last) four offsets twice, for chroma at half width.
inline Short8 DoubleFirstHalf(Short8 v) {
    return __builtin_shufflevector(v, v, 0, 0, 1, 1, 2, 2, 3, 3);
}
inline Short8 DoubleSecondHalf(Short8 v) {
    return __builtin_shufflevector(v, v, 4, 4, 5, 5, 6, 6, 7, 7);
}

} // namespace

JpegColourConverter::JpegColourConverter() {
    for (int c = 0; c < 256; ++c) {
        m_redFromCr[c] = static_cast<int16_t>(Product(1.402, c));
        m_greenFromCb[c] = static_cast<int16_t>(-Product(0.34414, c));
        m_greenFromCr[c] = static_cast<int16_t>(-Product(0.71414, c));
        m_blueFromCb[c] = static_cast<int16_t>(Product(1.772, c));
    }
}

void JpegColourConverter::WriteMcu(int hy, int vy, const uint8_t* y, const uint8_t* cb,
                                   const uint8_t* cr, uint8_t* dest, size_t destStride) const {
    if (hy == 1 && vy == 1)
        Write<1, 1>(y, cb, cr, dest, destStride);
    else if (hy == 2 && vy == 1)
        Write<2, 1>(y, cb, cr, dest, destStride);
    else if (hy == 1 && vy == 2)
        Write<1, 2>(y, cb, cr, dest, destStride);
    else
        Write<2, 2>(y, cb, cr, dest, destStride);
}

// One row of chroma at a time: its offsets serve V rows of 8 x H pixels.
template <int H, int V>
void JpegColourConverter::Write(const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                                uint8_t* dest, size_t destStride) const {
    for (int cy = 0; cy < 8; ++cy) {
        Short8 red, green, blue;
        for (int cx = 0; cx < 8; ++cx) {
            const int c = cy * 8 + cx;
            red[cx] = m_redFromCr[cr[c]];
            green[cx] = static_cast<int16_t>(m_greenFromCb[cb[c]] + m_greenFromCr[cr[c]]);
            blue[cx] = m_blueFromCb[cb[c]];
        }
        for (int dy = 0; dy < V; ++dy) {
            const uint8_t* luma = y + (cy * V + dy) * kLumaStride;
            uint8_t* row = dest + (cy * V + dy) * destStride;
            if (H == 1) {
                WritePixels8(luma, red, green, blue, row);
                continue;
            }
            WritePixels8(luma, DoubleFirstHalf(red), DoubleFirstHalf(green), DoubleFirstHalf(blue),
                         row);
            WritePixels8(luma + 8, DoubleSecondHalf(red), DoubleSecondHalf(green),
                         DoubleSecondHalf(blue), row + 32);
        }
    }
}

#include "media/JpegColourConverter.h"

#include "media/ByteLanes.h"

#include <cstring>

namespace {

using namespace ByteLanes;

// The products are cut toward zero, as integer conversion does.
int Product(double factor, int chroma) {
    return static_cast<int>(factor * (chroma - 128));
}

inline Short8 Load8(const int16_t* p) {
    Short8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Luminance samples widened to 16 bits.
inline Short8 Widen(Byte8 v) {
    return __builtin_convertvector(v, Short8);
}

// Writes `count` (8 or 16) pixels whose channels are in the lanes of first,
// second and third, with `fourth` as the last byte of each pixel.
inline void Interleave(Byte16 first, Byte16 second, Byte16 third, Byte16 fourth, int count,
                       uint8_t* out) {
    const Byte16 pairsLow = Zip1Low(first, second), restLow = Zip1Low(third, fourth);
    const Byte16 pixels[4] = {Zip2Low(pairsLow, restLow), Zip2High(pairsLow, restLow),
                              Zip2Low(Zip1High(first, second), Zip1High(third, fourth)),
                              Zip2High(Zip1High(first, second), Zip1High(third, fourth))};
    std::memcpy(out, pixels, static_cast<size_t>(count) * 4);
}

// Each chroma offset twice, for chroma at half width: the first and the last
// four.
inline Short8 DoubleFirstHalf(Short8 v) {
    return __builtin_shufflevector(v, v, 0, 0, 1, 1, 2, 2, 3, 3);
}
inline Short8 DoubleSecondHalf(Short8 v) {
    return __builtin_shufflevector(v, v, 4, 4, 5, 5, 6, 6, 7, 7);
}

// Offsets of one chroma row, for the pixels they serve in one luminance row.
struct RowOffsets {
    Short8 red[2], green[2], blue[2]; // for the first and second eight pixels
};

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
                                   const uint8_t* cr, uint8_t* dest, size_t destStride,
                                   Layout layout) const {
    if (layout == Layout::Bgr0)
        WriteLayout<Layout::Bgr0>(hy, vy, y, cb, cr, dest, destStride);
    else
        WriteLayout<Layout::Rgb255>(hy, vy, y, cb, cr, dest, destStride);
}

template <JpegColourConverter::Layout L>
void JpegColourConverter::WriteLayout(int hy, int vy, const uint8_t* y, const uint8_t* cb,
                                      const uint8_t* cr, uint8_t* dest, size_t destStride) const {
    if (hy == 1 && vy == 1)
        Write<1, 1, L>(y, cb, cr, dest, destStride);
    else if (hy == 2 && vy == 1)
        Write<2, 1, L>(y, cb, cr, dest, destStride);
    else if (hy == 1 && vy == 2)
        Write<1, 2, L>(y, cb, cr, dest, destStride);
    else
        Write<2, 2, L>(y, cb, cr, dest, destStride);
}

// The offsets of all 64 chroma samples are looked up first, then each row of
// them serves V rows of 8 x H pixels, sixteen (or eight) pixels at a time.
template <int H, int V, JpegColourConverter::Layout L>
void JpegColourConverter::Write(const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                                uint8_t* dest, size_t destStride) const {
    alignas(16) int16_t red[64], green[64], blue[64];
    for (int c = 0; c < 64; ++c) {
        red[c] = m_redFromCr[cr[c]];
        green[c] = static_cast<int16_t>(m_greenFromCb[cb[c]] + m_greenFromCr[cr[c]]);
        blue[c] = m_blueFromCb[cb[c]];
    }
    const Byte16 fourth = L == Layout::Bgr0 ? Byte16{} : Byte16{} + 255;
    for (int cy = 0; cy < 8; ++cy) {
        RowOffsets o{};
        const Short8 r = Load8(red + cy * 8), g = Load8(green + cy * 8), b = Load8(blue + cy * 8);
        if (H == 1) {
            o.red[0] = r, o.green[0] = g, o.blue[0] = b;
        } else {
            o.red[0] = DoubleFirstHalf(r), o.red[1] = DoubleSecondHalf(r);
            o.green[0] = DoubleFirstHalf(g), o.green[1] = DoubleSecondHalf(g);
            o.blue[0] = DoubleFirstHalf(b), o.blue[1] = DoubleSecondHalf(b);
        }
        for (int dy = 0; dy < V; ++dy) {
            const uint8_t* luma = y + (cy * V + dy) * kLumaStride;
            Byte8 low, high = {};
            std::memcpy(&low, luma, sizeof low);
            if (H == 2)
                std::memcpy(&high, luma + 8, sizeof high);
            const Short8 y0 = Widen(low), y1 = Widen(high);
            const Byte16 reds = Clamp255(y0 + o.red[0], y1 + o.red[1]);
            const Byte16 greens = Clamp255(y0 + o.green[0], y1 + o.green[1]);
            const Byte16 blues = Clamp255(y0 + o.blue[0], y1 + o.blue[1]);
            uint8_t* row = dest + (cy * V + dy) * destStride;
            if (L == Layout::Bgr0)
                Interleave(blues, greens, reds, fourth, 8 * H, row);
            else
                Interleave(reds, greens, blues, fourth, 8 * H, row);
        }
    }
}

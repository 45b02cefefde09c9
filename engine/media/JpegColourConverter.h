#pragma once
// Turns the Y, Cb and Cr samples of one JPEG MCU into pixels with the JFIF
// formulas. Chroma is not interpolated: each Cb/Cr sample serves all the
// luminance pixels it covers.
#include <cstddef>
#include <cstdint>

class JpegColourConverter {
public:
    // Samples of luminance blocks are laid out kLumaStride bytes a row, the
    // blocks of an MCU side by side (2x2 blocks fill 16 x 16).
    static constexpr int kLumaStride = 16;

    // The bytes of a pixel: B, G, R, 0 as the decoder hands out pictures, or
    // R, G, B, 255 as textures take them.
    enum class Layout { Bgr0, Rgb255 };

    JpegColourConverter();

    // Writes an MCU of hy x vy luminance blocks (1 or 2 each way) and its one
    // Cb and one Cr block (8 x 8, row by row) at dest, the rows destStride
    // bytes apart.
    void WriteMcu(int hy, int vy, const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                  uint8_t* dest, size_t destStride, Layout layout) const;

private:
    template <int H, int V, Layout L>
    void Write(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* dest,
               size_t destStride) const;
    template <Layout L>
    void WriteLayout(int hy, int vy, const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                     uint8_t* dest, size_t destStride) const;

    // Offsets added to Y, by the chroma sample; the sums are clamped to 0..255.
    int16_t m_redFromCr[256];
    int16_t m_greenFromCb[256];
    int16_t m_greenFromCr[256];
    int16_t m_blueFromCb[256];
};

#include "media/JpegDecoder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Header, scan and picture, as the texture loader runs them: every picture
// the loader would decode (no larger than its file could describe) is
// decoded. False when the header or that check refuses the file.
bool Decode(JpegDecoder& decoder, const uint8_t* data, size_t size, std::vector<uint8_t>& pixels) {
    int width = 0, height = 0;
    if (!decoder.DecodeJPEGHeader(data, size, &width, &height) || width <= 0 || height <= 0 ||
        !JpegDecoder::CouldDescribe(width, height, size))
        return false;
    decoder.DecodeJPEGScan();
    if (!decoder.TakeJPEGPicture(width, height, pixels) ||
        pixels.size() != static_cast<size_t>(width) * height * 4)
        __builtin_trap();
    return true;
}

// The picture as texture rows: bottom row first, R, G, B, 255.
std::vector<uint8_t> AsTexture(const std::vector<uint8_t>& bgrx, size_t width, size_t height) {
    std::vector<uint8_t> rgba(bgrx.size());
    for (size_t row = 0; row < height; ++row)
        for (size_t x = 0; x < width; ++x) {
            const uint8_t* from = &bgrx[(row * width + x) * 4];
            uint8_t* to = &rgba[((height - 1 - row) * width + x) * 4];
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = 255;
        }
    return rgba;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JpegDecoder fresh;
    std::vector<uint8_t> pixels;
    if (!Decode(fresh, data, size, pixels))
        return 0;
    // A decoder that has seen every earlier input must give the same picture.
    static JpegDecoder reused;
    std::vector<uint8_t> again;
    if (!Decode(reused, data, size, again) || again != pixels)
        __builtin_trap();
    // Straight into texture rows, the same pixels.
    JpegDecoder direct;
    int width = 0, height = 0;
    std::vector<uint8_t> texture;
    if (!direct.DecodeJPEGHeader(data, size, &width, &height) ||
        !direct.DecodeJPEGTexture(texture) ||
        texture != AsTexture(pixels, static_cast<size_t>(width), static_cast<size_t>(height)))
        __builtin_trap();
    return 0;
}

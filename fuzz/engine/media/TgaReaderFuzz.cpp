/*
 * Decodes arbitrary bytes as a TGA and traps unless an accepted image's buffer matches its width,
 * height and own bytes per pixel.
 */
#include "media/TgaReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TgaHeader header;
    std::string error;
    const auto image = TgaReader::Decode(data, size, &header, &error);
    if (image && image->pixels.size() !=
                     static_cast<size_t>(image->width) * image->height * image->bytesPerPixel)
        __builtin_trap();
    return 0;
}

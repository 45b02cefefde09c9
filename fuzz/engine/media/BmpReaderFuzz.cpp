/*
 * Decodes arbitrary bytes as a BMP and traps unless an accepted image holds exactly three bytes
 * per pixel.
 */
#include "media/BmpReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto image = BmpReader::Decode(data, size, &error);
    if (image && image->pixels.size() != static_cast<size_t>(image->width) * image->height * 3)
        __builtin_trap();
    return 0;
}

/*
 * Reads arbitrary bytes as an icon file and traps unless each returned image holds four bytes per
 * pixel.
 */
#include "platform/IconFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto images = IconFile::Read(data, size);
    for (const IconImage& image : images)
        if (image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
            __builtin_trap();
    return 0;
}

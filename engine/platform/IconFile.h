#pragma once
// Reader for window icon files (.ico) whose images are 32-bit bitmaps with an
// alpha channel. Other image kinds in the file (PNG-compressed, palette or
// 24-bit images) are skipped; a damaged file gives no images.
#include <cstddef>
#include <cstdint>
#include <vector>

struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // R, G, B, A per pixel, top row first
};

class IconFile {
public:
    // Decodes every usable image of the file held in data[0..size).
    static std::vector<IconImage> Read(const uint8_t* data, size_t size);

    // The image of exactly width x height, else null.
    static const IconImage* Find(const std::vector<IconImage>& images, int width, int height);
};

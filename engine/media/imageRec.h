#pragma once
#include <cstdint>
#include <vector>

// A decoded picture on its way to becoming a texture: rows one after the
// other with no padding, the bottom row first (the order textures are
// uploaded in); 3 bytes R, G, B or 4 bytes R, G, B, A per pixel.
struct imageRec {
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    std::vector<uint8_t> pixels;
};

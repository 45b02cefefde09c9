#pragma once
// Baseline JFIF JPEG files the game's decoder accepts: APP0 first with no
// thumbnail, three components, 4:2:0 sampling.
#include <cstdint>
#include <string>
#include <vector>

class JpegWriter {
public:
    // rgba: 4 bytes per pixel, top row first; alpha is ignored.
    static void Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgba, int quality);
};

#pragma once
// Writes 8-bit RGB or RGBA pictures as PNG files (rows top first).
#include <cstdint>
#include <string>
#include <vector>

class PngWriter {
public:
    static std::vector<uint8_t> Encode(int width, int height, int channels,
                                       const std::vector<uint8_t>& rowsTopFirst);
    static bool Write(const std::string& path, int width, int height, int channels,
                      const std::vector<uint8_t>& rowsTopFirst);
};

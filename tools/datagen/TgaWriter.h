#pragma once
// Writes true-colour Targa files as the game reads them: no image ID, no
// colour map, a zero origin, rows in the order given (the game uploads them
// as they stand, row 0 first), uncompressed (type 2) or run-length encoded
// (type 10), 24 or 32 bits.
#include <cstdint>
#include <string>
#include <vector>

class TgaWriter {
public:
    // rgba: 4 bytes per pixel, R, G, B, A, row 0 first.
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgba,
                                       int bits, bool runLength);
    static void Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgba, int bits = 32, bool runLength = true);
};

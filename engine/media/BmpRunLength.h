#pragma once
// The run-length coding of Windows bitmaps (RLE8 and RLE4): runs of one
// colour index (two alternating ones at 4 bits), and escapes for the end of
// a line, the end of the picture, a jump ahead (delta) and literal indices
// (padded to a 16-bit boundary). Pixels a jump or an early end pass over
// keep index 0; pixels past a row's end are dropped.
#include <cstddef>
#include <cstdint>
#include <vector>

class BmpRunLength {
public:
    // The colour index of each pixel, rows in the file's (bottom-first)
    // order; false when the codes run past the end of the data.
    static bool Decode(const uint8_t* data, size_t size, int width, int height, int bits,
                       std::vector<uint8_t>& indices);
};

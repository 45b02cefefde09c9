#pragma once
// Reader of Windows bitmaps: an optional "BM" file header, then a core
// (12-byte) or info (40-byte) header, bit field masks, a colour table and the
// rows, bottom row first: uncompressed at 1, 4, 8, 16 (5-5-5), 24 or 32
// bits, with bit fields at 16 or 32 bits, or run-length coded at 8 or 4
// bits. The picture becomes 24-bit R, G, B rows without padding, in the
// bitmap's (bottom-first) order. Top-down bitmaps, other compressions and
// bitmaps whose data end early are refused.
#include "media/imageRec.h"

#include <cstddef>
#include <optional>
#include <string>

class BmpReader {
public:
    // The picture, or nothing with the refusal's message in error (shown with
    // the caption "Error").
    static std::optional<imageRec> Decode(const uint8_t* data, size_t size, std::string* error);
};

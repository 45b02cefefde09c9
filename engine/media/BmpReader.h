#pragma once
// Reader of Windows bitmaps: an optional "BM" file header, then a core
// (12-byte) or info (40-byte) header, a colour table and uncompressed rows,
// bottom row first, at 1, 4, 8, 24 or 32 bits. The picture becomes 24-bit
// R, G, B rows without padding, in the bitmap's (bottom-first) order.
// Top-down, compressed and 16-bit bitmaps, and bitmaps whose rows end early,
// are refused.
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

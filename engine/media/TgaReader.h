#pragma once
// Reader of Targa pictures: uncompressed (type 2) or run-length encoded
// (type 10) true colour at 24 or 32 bits, with no image ID, no colour map and
// a zero origin. Rows are kept in file order (bottom row first for the usual
// lower-left origin); bytes become R, G, B[, A].
#include "media/imageRec.h"

#include <cstddef>
#include <optional>
#include <string>

struct TgaHeader {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int descriptor = 0;
    int bytesPerPixel = 0;
    int64_t imageSize = 0;
};

class TgaReader {
public:
    // The picture, or nothing. A refusal that the player is told about leaves
    // its message in error (shown with the caption "ERROR"); a file that is
    // simply not such a picture, or whose pixel data ends early, leaves error
    // empty.
    static std::optional<imageRec> Decode(const uint8_t* data, size_t size, TgaHeader* header,
                                          std::string* error);

private:
    static bool ReadUncompressed(const uint8_t* data, size_t size, imageRec& image);
    static bool ReadRunLength(const uint8_t* data, size_t size, imageRec& image,
                              std::string* error);
};

#pragma once
// Test pictures as JPEG files, made and read back with libjpeg-turbo: the
// reference against which the game's own decoder is checked, plus the odd
// files it must refuse.
#include <cstddef>
#include <cstdint>
#include <vector>

struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb; // R, G, B per pixel, top row first
};

struct JpegOptions {
    int quality = 90;
    int lumaH = 2; // sampling factors of Y; Cb and Cr are 1x1 unless cbH says
    int lumaV = 2; // otherwise
    int cbH = 1;
    int restartInterval = 0; // in MCUs; 0 for none
    bool progressive = false;
    bool grey = false;
    bool ycbcrInput = false;    // the picture's bytes are Y, Cb, Cr already
    bool withoutTables = false; // an abbreviated file: no DQT or DHT segments
    int acStep = 0;             // when set, every table quantises DC in steps of 1 and AC in these
};

class JpegEncoder {
public:
    // Smooth gradients crossed by hard-edged shapes, thin lines and noise;
    // the same for the same arguments.
    static RgbPicture TestPicture(int width, int height, uint32_t seed = 1);

    // A baseline (or progressive) file that starts with SOI and a 16-byte
    // JFIF APP0 segment without a thumbnail. Throws on libjpeg errors.
    static std::vector<uint8_t> Encode(const RgbPicture& picture, const JpegOptions& options = {});

    // libjpeg-turbo's decode to RGB. likeForLike picks the settings of the
    // game's decoder (float IDCT, chroma replicated); otherwise the library's
    // defaults. A file the library cannot read gives a 0 x 0 picture.
    static RgbPicture Decode(const uint8_t* data, size_t size, bool likeForLike = true);
    static RgbPicture Decode(const std::vector<uint8_t>& jpeg, bool likeForLike = true) {
        return Decode(jpeg.data(), jpeg.size(), likeForLike);
    }

    // Offset of the first marker FF code of the file (searched from byte 2),
    // or the file's size when there is none.
    static size_t FindMarker(const std::vector<uint8_t>& jpeg, uint8_t code);

    // The file with an APP1 "Exif" segment put in front of the JFIF one.
    static std::vector<uint8_t> WithExifFirst(const std::vector<uint8_t>& jpeg);
    // The file with a width x height JFIF thumbnail in its APP0 segment.
    static std::vector<uint8_t> WithThumbnail(const std::vector<uint8_t>& jpeg, int width,
                                              int height);
    // The file with its first quantisation table stored in 16-bit precision.
    static std::vector<uint8_t> WithWideQuantTable(const std::vector<uint8_t>& jpeg);
};

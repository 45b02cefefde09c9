// Seeds for the JPEG decoder: small baseline JFIF files of every sampling the
// decoder reads, one of them with restart markers.
#include "JpegEncoder.h"

#include <fstream>
#include <string>

void WriteJpegSeeds(const std::string& dir) {
    struct Seed {
        const char* name;
        int width, height;
        int lumaH, lumaV;
        int quality;
        int restartInterval;
    };
    // The two numbers after the size are the luma sampling factors, then come quality and restart
    // interval, where 0 means no restarts. With 2 by 2 sampling a coded unit covers 16 by 16
    // pixels, so the 37 by 29 picture needs 3 by 2 units, and those at its right and bottom edges
    // are only partly filled.
    const Seed seeds[] = {
        {"y2x2.jpg", 32, 32, 2, 2, 75, 0},     {"y2x1.jpg", 24, 16, 2, 1, 90, 0},
        {"y1x2.jpg", 16, 24, 1, 2, 60, 0},     {"y1x1.jpg", 16, 16, 1, 1, 95, 0},
        {"restarts.jpg", 40, 30, 2, 2, 80, 2}, {"odd-size.jpg", 37, 29, 2, 2, 50, 0},
    };
    for (const Seed& seed : seeds) {
        JpegOptions options;
        options.lumaH = seed.lumaH;
        options.lumaV = seed.lumaV;
        options.quality = seed.quality;
        options.restartInterval = seed.restartInterval;
        const auto bytes = JpegEncoder::Encode(
            JpegEncoder::TestPicture(seed.width, seed.height, seed.width), options);
        std::ofstream out(dir + "/" + seed.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
}

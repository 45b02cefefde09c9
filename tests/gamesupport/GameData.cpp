/*
 * Fills a temporary folder with small start-up files: JPEG test pictures, flat grey 32-bit TGA
 * images, a bitmap font with its table, and one system font under two names. Each file passes
 * through one writer, which checks the game's own spelling of the path against the skip set before
 * turning it into a path under the folder.
 */
#include "GameData.h"

#include "JpegEncoder.h"
#include "SharedResources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// "\\data\\CapData\\CapRed.tga" -> "CapData/CapRed.tga"
std::string Relative(const std::string& gamePath) {
    // The prefix is cut by length and not compared: seven characters go, so ".\data\porkyfont.tga"
    // becomes "porkyfont.tga".
    std::string rel = gamePath.substr(std::string(".\\data\\").size());
    std::replace(rel.begin(), rel.end(), '\\', '/');
    return rel;
}

std::vector<uint8_t> Tga32(int w, int h, uint8_t shade) {
    Bytes b;
    b.U8(0).U8(0).U8(2).Fill(9, 0).U16(w).U16(h).U8(32).U8(0);
    for (int i = 0; i < w * h; ++i)
        b.U8(shade).U8(shade).U8(shade).U8(255);
    return b.data;
}

std::vector<uint8_t> BitmapFontTable() {
    std::string csv;
    // The 16 columns and 8 rows of 8 x 8 cells exactly fill the 128 x 64 font image; code 65 gives
    // "8,32,8,8,9,0".
    for (int c = 0; c < 128; ++c)
        csv += std::to_string((c % 16) * 8) + "," + std::to_string((c / 16) * 8) + ",8,8,9,0\n";
    return std::vector<uint8_t>(csv.begin(), csv.end());
}

std::vector<uint8_t> SystemFont() {
    // If the font cannot be opened, the result is an empty vector and no exception.
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

} // namespace

void WriteGameData(const TempDir& dir, const std::set<std::string>& skip) {
    auto write = [&](const std::string& gamePath, const std::vector<uint8_t>& bytes) {
        if (!skip.count(gamePath))
            dir.Write(Relative(gamePath), bytes);
    };
    // The splash, menu and game backgrounds.
    for (int i = 0; i < kPictureCount; ++i)
        write(gTextureNames[i], JpegEncoder::Encode(JpegEncoder::TestPicture(32, 32, i + 1)));
    for (int i = 0; i < TEX_Count; ++i)
        write(gTextureNames[kPictureCount + i], Tga32(4, 4, static_cast<uint8_t>(i * 5)));
    write(".\\data\\porkyfont.tga", Tga32(128, 64, 255));
    write(".\\data\\porkyfont.csv", BitmapFontTable());
    write(".\\data\\FairyDustB.ttf", SystemFont());
    write(".\\data\\jokewood.ttf", SystemFont());
}

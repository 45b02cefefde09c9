/*
 * Draws one jewel picture at whatever size is asked and stores it in two forms: an icon file
 * assembled byte by byte, and separate PNGs in theme folders. Each size is drawn afresh rather
 * than scaled from a larger one. For the icon file the images are encoded first, because the
 * directory in front of them has to state their lengths and offsets.
 */
#include "IconArt.h"

#include "Canvas.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

// Low byte first, as the icon format requires; Put32 builds on this, so 0x12345678 becomes 78 56
// 34 12.
void Put16(std::vector<uint8_t>& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A round jewel with a highlight: the game's block, as its window icon.
void DrawJewel(Canvas& canvas) {
    const int size = canvas.Width();
    cairo_t* cr = canvas.cr();
    // The radius leaves room for the rim, half of which lies outside it: at size 32 the edge
    // reaches 14.72 + 1 = 15.72 of the 16 available. Height is taken to equal width, so the canvas
    // must be square.
    const double r = size * 0.46, c = size / 2.0;
    cairo_pattern_t* body =
        cairo_pattern_create_radial(c - r * 0.35, c - r * 0.4, r * 0.1, c, c, r);
    cairo_pattern_add_color_stop_rgb(body, 0, 1.0, 0.85, 0.55);
    cairo_pattern_add_color_stop_rgb(body, 0.5, 0.95, 0.35, 0.15);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.45, 0.06, 0.10);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.25, 0.05, 0.05);
    cairo_set_line_width(cr, size / 16.0);
    cairo_stroke(cr);
    cairo_pattern_destroy(body);
    cairo_arc(cr, c - r * 0.3, c - r * 0.35, r * 0.28, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
}

// One icon image: a 40-byte bitmap header (double height for the mask), the
// colour rows bottom-up in B, G, R, A, then an all-clear 1-bit mask.
std::vector<uint8_t> Bitmap(const Canvas& canvas) {
    const int n = canvas.Width();
    const std::vector<uint8_t> rgba = canvas.Rgba(); // top row first
    std::vector<uint8_t> b;
    Put32(b, 40);
    Put32(b, static_cast<uint32_t>(n));
    Put32(b, static_cast<uint32_t>(2 * n));
    Put16(b, 1);
    Put16(b, 32);
    // The fields above take 16 bytes; these six zeros add 24 and complete the 40 announced in the
    // first field.
    for (int i = 0; i < 6; ++i)
        Put32(b, 0);
    for (int y = n - 1; y >= 0; --y)
        for (int x = 0; x < n; ++x) {
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * n + x) * 4];
            b.insert(b.end(), {p[2], p[1], p[0], p[3]});
        }
    // Mask rows are padded to whole 32-bit words: at n = 16 a row takes 4 bytes, not 2, giving 64
    // in all; at n = 32 the mask is 128 bytes. The whole image is then 1128 or 4264 bytes.
    b.insert(b.end(), static_cast<size_t>(((n + 31) / 32) * 4 * n), 0);
    return b;
}

} // namespace

void IconArt::Write(const std::string& path) {
    const int sizes[] = {32, 16};
    std::vector<std::vector<uint8_t>> images;
    for (int size : sizes) {
        Canvas canvas(size, size);
        DrawJewel(canvas);
        images.push_back(Bitmap(canvas));
    }
    std::vector<uint8_t> file;
    Put16(file, 0);
    Put16(file, 1);
    // The image count, which must match the sizes array, as must the 2 in the first offset below.
    Put16(file, 2);
    // Offsets count from the start of the file. The first image follows the 6-byte header and two
    // 16-byte entries, at 38; the second starts at 38 + 4264 = 4302.
    uint32_t offset = 6 + 16 * 2;
    for (size_t i = 0; i < images.size(); ++i) {
        file.push_back(static_cast<uint8_t>(sizes[i]));
        file.push_back(static_cast<uint8_t>(sizes[i]));
        file.push_back(0);
        file.push_back(0);
        Put16(file, 1);
        Put16(file, 32);
        Put32(file, static_cast<uint32_t>(images[i].size()));
        Put32(file, offset);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const auto& image : images)
        file.insert(file.end(), image.begin(), image.end());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    // A file that could not be opened is caught here too, since writing to it leaves the stream
    // failed.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void IconArt::WriteTheme(const std::string& themeFolder, const std::string& name) {
    for (int size : kThemeSizes) {
        const std::string sized = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(themeFolder) / sized / "apps";
        std::filesystem::create_directories(folder);
        Canvas canvas(size, size);
        DrawJewel(canvas);
        canvas.SavePng((folder / (name + ".png")).string());
    }
}

// The game's lettering. The two TrueType faces come from the system's free
// font packages, copied under the names the game asks for; the bitmap font
// used for titles and button labels is drawn here from a chunky rounded face
// with an outline and a warm gradient fill, plus its table of character cells.
#include "Canvas.h"
#include "DataOut.h"

#include "FontFace.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

const char kLabelFace[] = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
const char kTitleFace[] = "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf";

// Cells of the bitmap font: 16 columns by 8 rows of 64 x 64 pixels.
constexpr int kCell = 64;
constexpr int kColumns = 16;
constexpr int kPad = 6;          // left margin of the glyph inside its cell
constexpr double kBaseline = 46; // from the cell's top
constexpr double kSize = 40;     // pixels
constexpr int kGlyphHeight = 58;

void CopyFace(const char* from, const std::string& to) {
    if (!std::filesystem::exists(from))
        throw std::runtime_error(std::string("missing font ") + from +
                                 " (install fonts-comfortaa and fonts-leckerli-one)");
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

// Draws character c with its pen at (x, baseline): a soft shadow, a dark
// outline, then a gold-to-amber fill with a light top edge.
void DrawGlyph(cairo_t* cr, char c, double x, double baseline) {
    const char text[2] = {c, 0};
    cairo_save(cr);
    cairo_move_to(cr, x + 2, baseline + 3);
    cairo_text_path(cr, text);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgb(cr, 0.24, 0.12, 0.04);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill =
        cairo_pattern_create_linear(0, baseline - kSize * 0.8, 0, baseline + kSize * 0.2);
    cairo_pattern_add_color_stop_rgb(fill, 0.0, 1.0, 0.98, 0.78);
    cairo_pattern_add_color_stop_rgb(fill, 0.45, 1.0, 0.82, 0.28);
    cairo_pattern_add_color_stop_rgb(fill, 1.0, 0.93, 0.47, 0.10);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_restore(cr);
}

void DrawBitmapFont(const DataOut& out) {
    Canvas canvas(kCell * kColumns, kCell * 8);
    canvas.FlipToViewer(); // cell rows are counted from the picture's top
    cairo_t* cr = canvas.cr();
    FontFace face(kLabelFace);
    cairo_set_font_face(cr, face.Get());
    cairo_set_font_size(cr, kSize);
    std::string table;
    for (int c = 0; c < 128; ++c) {
        const int x = (c % kColumns) * kCell, y = (c / kColumns) * kCell;
        int advance = 0, width = 0, height = 0;
        if (c >= 32 && c < 127) {
            const char text[2] = {static_cast<char>(c), 0};
            cairo_text_extents_t extents;
            cairo_text_extents(cr, text, &extents);
            advance = static_cast<int>(extents.x_advance + 2.5);
            width = kCell;
            height = kGlyphHeight;
            DrawGlyph(cr, static_cast<char>(c), x + kPad, y + kBaseline);
        }
        table += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(width) + "," +
                 std::to_string(height) + "," + std::to_string(advance) + "," +
                 std::to_string(width ? kPad : 0) + "\n";
    }
    canvas.SaveTga(out.Path(".\\data\\porkyfont.tga"));
    std::ofstream csv(out.Path(".\\data\\porkyfont.csv"), std::ios::binary);
    csv << table;
}

} // namespace

void DrawFontArt(const DataOut& out) {
    CopyFace(kLabelFace, out.Path(".\\data\\FairyDustB.ttf"));
    CopyFace(kTitleFace, out.Path(".\\data\\jokewood.ttf"));
    DrawBitmapFont(out);
}

// The game's lettering. The two outline faces come from the system's free
// font packages (found through fontconfig), copied under the names the game asks for (FreeType
// reads them by their contents, whatever the name says); the bitmap font used for titles and button
// labels is drawn here from a chunky rounded face with an outline and a warm gradient fill, plus
// its table of character cells.
#include "Canvas.h"
#include "DataOut.h"

#include "FontFace.h"
#include "GoldLettering.h"
#include "SystemFonts.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Cells of the bitmap font: 16 columns by 8 rows of 64 x 64 pixels.
constexpr int kCell = 64;
constexpr int kColumns = 16;
constexpr int kPad = 6;          // left margin of the glyph inside its cell
constexpr double kBaseline = 46; // from the cell's top
constexpr double kSize = 40;     // pixels
constexpr int kGlyphHeight = 58;
constexpr double kOutline = 8; // wide enough to read on the light green banner

void CopyFace(const std::string& from, const std::string& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

void DrawBitmapFont(const DataOut& out) {
    Canvas canvas(kCell * kColumns, kCell * 8);
    canvas.FlipToViewer(); // cell rows are counted from the picture's top
    cairo_t* cr = canvas.cr();
    const FontFace face(SystemFonts::Label().c_str());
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
            GoldLettering::Draw(cr, text, x + kPad, y + kBaseline, kSize, kOutline);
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
    // The text face: a narrow, friendly face whose lines fit the help panels
    // and the summary at the game's size (26 points), where a round face like
    // the label's runs far past them.
    CopyFace(SystemFonts::Text(), out.Path(".\\data\\FairyDustB.ttf"));
    CopyFace(SystemFonts::Title(), out.Path(".\\data\\jokewood.ttf"));
    DrawBitmapFont(out);
}

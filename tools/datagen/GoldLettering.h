#pragma once
// The game's golden lettering, shared by the title and the bitmap font: a
// soft drop shadow, a dark brown outline and a gold-to-amber fill that is
// lightest at the top of the letters.
#include <cairo.h>

class GoldLettering {
public:
    // Draws text with its pen at (x, baseline) in the current font; size is
    // the font size in the current units, outline the outline's width.
    static void Draw(cairo_t* cr, const char* text, double x, double baseline, double size,
                     double outline);
};

#pragma once
// The game's golden lettering, shared by the title and the bitmap font: a
// soft drop shadow, a wide near-black brown outline and a gold-to-amber fill
// that is lightest at the top of the letters. The dark outline and shadow
// carry the letters where the gold is as light as what lies behind it (the
// green level banner, the bright blocks of the wheel); on the dark forest
// the gold itself stands out.
#include <cairo.h>

class GoldLettering {
public:
    // Draws text with its pen at (x, baseline) in the current font; size is
    // the font size in the current units, outline the outline's width.
    static void Draw(cairo_t* cr, const char* text, double x, double baseline, double size,
                     double outline);

private:
    // A blurred dark copy below and to the right: the same path stroked
    // ever wider at low opacity, so its edge fades over about the outline's
    // width.
    static void Shadow(cairo_t* cr, const char* text, double x, double baseline, double outline);
    static void Outline(cairo_t* cr, double outline);
    static void Fill(cairo_t* cr, double baseline, double size);
};

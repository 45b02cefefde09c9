/*
 * Paints a text in three layers, back to front: shadow, outline, fill. The layers hand over
 * through the context's current path: the shadow builds and consumes its own, then one text path
 * is stroked by the outline, which keeps it, and used up by the fill. Swapping the last two would
 * leave the outline without a path.
 */
#include "GoldLettering.h"

namespace {

constexpr int kShadowSteps = 4;

} // namespace

void GoldLettering::Draw(cairo_t* cr, const char* text, double x, double baseline, double size,
                         double outline) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Shadow(cr, text, x, baseline, outline);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text);
    Outline(cr, outline);
    Fill(cr, baseline, size);
    cairo_restore(cr);
}

void GoldLettering::Shadow(cairo_t* cr, const char* text, double x, double baseline,
                           double outline) {
    // With an outline of 8 the shadow moves 1.6 right and 2.8 down.
    cairo_move_to(cr, x + outline * 0.2, baseline + outline * 0.35);
    cairo_text_path(cr, text);
    cairo_set_source_rgba(cr, 0.02, 0.01, 0.0, 0.16);
    // For an outline of 8 the strokes are 16, 14, 12 and 10 wide. Close to the letters all four
    // overlap and build up to about 0.5 opacity, while the outermost edge gets a single 0.16.
    for (int i = kShadowSteps; i >= 1; --i) {
        cairo_set_line_width(cr, outline * (1.0 + 0.25 * i));
        cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
}

void GoldLettering::Outline(cairo_t* cr, double outline) {
    cairo_set_line_width(cr, outline);
    cairo_set_source_rgb(cr, 0.13, 0.055, 0.015);
    cairo_stroke_preserve(cr);
}

// Covers the inner half of the outline stroke, so an outline of 8 shows 4 outside the letters. The
// gradient hangs on the baseline, not on the glyph's own height, so all letters of a line share
// the same shading: at baseline 46 and size 40 it runs from 14 to 53.2.
void GoldLettering::Fill(cairo_t* cr, double baseline, double size) {
    cairo_pattern_t* gold =
        cairo_pattern_create_linear(0, baseline - size * 0.8, 0, baseline + size * 0.18);
    cairo_pattern_add_color_stop_rgb(gold, 0.0, 1.0, 0.98, 0.79);
    cairo_pattern_add_color_stop_rgb(gold, 0.48, 1.0, 0.81, 0.29);
    cairo_pattern_add_color_stop_rgb(gold, 1.0, 0.89, 0.45, 0.09);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
}

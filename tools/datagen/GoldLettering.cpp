#include "GoldLettering.h"

void GoldLettering::Draw(cairo_t* cr, const char* text, double x, double baseline, double size,
                         double outline) {
    cairo_save(cr);
    cairo_move_to(cr, x + outline * 0.5, baseline + outline * 0.8);
    cairo_text_path(cr, text);
    cairo_set_source_rgba(cr, 0.08, 0.03, 0.0, 0.5);
    cairo_fill(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outline);
    cairo_set_source_rgb(cr, 0.27, 0.12, 0.035);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold =
        cairo_pattern_create_linear(0, baseline - size * 0.8, 0, baseline + size * 0.18);
    cairo_pattern_add_color_stop_rgb(gold, 0.0, 1.0, 0.98, 0.79);
    cairo_pattern_add_color_stop_rgb(gold, 0.48, 1.0, 0.81, 0.29);
    cairo_pattern_add_color_stop_rgb(gold, 1.0, 0.89, 0.45, 0.09);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    cairo_restore(cr);
}

/*
 * Cairo building blocks for the artwork: tints, soft glows, star rays, glossy panels and outlined
 * gold shapes. OutlinedStroke and GoldFill work on the path the caller has already built; the
 * first keeps it, the second uses it up. Glow, StarRays and GlossyPanel add their own shapes to
 * the current path and consume it, so a leftover path would be painted along with them. Colours
 * and line settings stay changed on the context afterwards, except in StarRays, which restores
 * them.
 */
#include "InterfaceArtStyle.h"

#include <cmath>

namespace style {

namespace {
const double kPi = 3.14159265358979323846;
}

// The alpha scales the tint's own alpha rather than replacing it.
void SetTint(cairo_t* cr, Tint t, double alpha) {
    cairo_set_source_rgba(cr, t.r, t.g, t.b, t.a * alpha);
}

void AddStop(cairo_pattern_t* p, double offset, Tint t, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, t.r, t.g, t.b, t.a * alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without a new sub-path Cairo would draw a line from the current point to the first arc. The
    // arcs run clockwise from the top right corner and Cairo joins them with the straight sides; r
    // should not exceed half the shorter side, or the corners overlap.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

// Opacity drops quickly near the centre and slowly further out: an alpha of 0.8 gives 0.8, 0.44,
// 0.12 and 0 at the four stops. It reaches zero exactly at the circle's edge, so no rim shows.
void Glow(cairo_t* cr, double cx, double cy, double radius, Tint centre, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    AddStop(p, 0.0, centre, alpha);
    AddStop(p, 0.25, centre, alpha * 0.55);
    AddStop(p, 0.6, centre, alpha * 0.15);
    AddStop(p, 1.0, centre, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

static void Diamond(cairo_t* cr, double length, double width) {
    // A thin diamond with slightly pinched sides, so the ray tapers to a point.
    cairo_move_to(cr, -length, 0);
    cairo_curve_to(cr, -length * 0.3, -width * 0.25, -width * 0.6, -width, 0, -width);
    cairo_curve_to(cr, width * 0.6, -width, length * 0.3, -width * 0.25, length, 0);
    cairo_curve_to(cr, length * 0.3, width * 0.25, width * 0.6, width, 0, width);
    cairo_curve_to(cr, -width * 0.6, width, -length * 0.3, width * 0.25, -length, 0);
    cairo_close_path(cr);
}

void StarRays(cairo_t* cr, double cx, double cy, double length, double width, double angle,
              Tint tint, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, length);
    AddStop(p, 0.0, kWhite, alpha);
    AddStop(p, 0.35, tint, alpha * 0.85);
    AddStop(p, 1.0, tint, 0.0);
    cairo_set_source(cr, p);
    Diamond(cr, length, width);
    cairo_fill(cr);
    // A second diamond at a right angle makes the four-pointed star. The gradient is radial about
    // the same centre, so it suits both without being set again.
    cairo_rotate(cr, kPi / 2);
    Diamond(cr, length, width);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Painted from back to front: halo, long upright rays, half-length diagonal rays, white core and a
// small solid dot. The longest rays reach 0.98 of the radius, so the whole sparkle stays within
// it.
void Sparkle(cairo_t* cr, double cx, double cy, double radius, Tint halo) {
    Glow(cr, cx, cy, radius * 0.75, halo, 0.55);
    StarRays(cr, cx, cy, radius * 0.98, radius * 0.085, 0.0, kGoldLight, 1.0);
    StarRays(cr, cx, cy, radius * 0.5, radius * 0.06, kPi / 4, kGoldLight, 0.8);
    Glow(cr, cx, cy, radius * 0.22, kWhite, 1.0);
    SetTint(cr, kWhite, 0.95);
    cairo_arc(cr, cx, cy, radius * 0.055, 0, 2 * kPi);
    cairo_fill(cr);
}

static void PanelGloss(cairo_t* cr, double x, double y, double w, double h, double r) {
    const double inset = r * 0.35 + 2;
    const double gh = h * 0.42;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + inset, 0, y + inset + gh);
    AddStop(p, 0.0, kWhite, 0.85);
    AddStop(p, 1.0, kWhite, 0.08);
    cairo_set_source(cr, p);
    // Half the gloss height is the largest radius that fits. For a panel 56 high with r = 23.52,
    // inset is about 10.2 and gh 23.52, so the choice between 18.4 and 11.76 gives 11.76. The
    // floor of 1 keeps the radius positive when r is small.
    const double gr = std::fmin(r - inset * 0.5, gh * 0.5);
    RoundedRect(cr, x + inset, y + inset, w - 2 * inset, gh, gr > 1 ? gr : 1);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void GlossyPanel(cairo_t* cr, double x, double y, double w, double h, double r, Tint top,
                 Tint bottom) {
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(body, 0.0, top);
    AddStop(body, 0.55, bottom);
    AddStop(body, 1.0, top);
    cairo_set_source(cr, body);
    RoundedRect(cr, x, y, w, h, r);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // The rim: deep gold at the bottom, lit gold at the top, over a thin
    // dark line that keeps the edge crisp on light backgrounds.
    SetTint(cr, kGoldDeep, 0.9);
    // The same path is stroked 5 wide and then 3 wide, which leaves 1 unit of the darker line on
    // either side of the rim. The rim also reaches 2.5 beyond the given rectangle, so callers need
    // that much margin.
    cairo_set_line_width(cr, 5.0);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(rim, 0.0, kGoldLight);
    AddStop(rim, 0.5, kGold);
    AddStop(rim, 1.0, kGoldDeep);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    PanelGloss(cr, x, y, w, h, r);
}

void OutlinedStroke(cairo_t* cr, double width, double outline, Tint tint) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetTint(cr, kInk, 0.95);
    // The outline shows on both sides of the line: width 7.5 with outline 2.2 gives a dark stroke
    // of 11.9 below the tinted one.
    cairo_set_line_width(cr, width + 2 * outline);
    cairo_stroke_preserve(cr);
    SetTint(cr, tint);
    cairo_set_line_width(cr, width);
    // The path is kept so that a caller can stroke a highlight along it; one that starts another
    // shape must clear it first.
    cairo_stroke_preserve(cr);
}

// The dark stroke is centred on the edge and the fill then hides its inner half, hence the doubled
// width: an outline of 2.5 strokes 5 and shows 2.5. top and bottom only place the gradient and
// should match the shape's extent; beyond them the end colours continue.
void GoldFill(cairo_t* cr, double top, double bottom, double outline) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetTint(cr, kInk, 0.95);
    cairo_set_line_width(cr, 2 * outline);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    AddStop(p, 0.0, kCream);
    AddStop(p, 0.45, kGoldLight);
    AddStop(p, 1.0, kGold);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

} // namespace style

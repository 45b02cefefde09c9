#pragma once
// The shared look of the interface pictures: a warm enchanted-forest palette
// (honey golds, leaf greens, amber glow) and the glossy shapes the buttons,
// icons and sparkles are built from.
#include <cairo.h>

struct Tint {
    double r, g, b, a;
};

namespace style {

const Tint kInk = {0.20, 0.11, 0.03, 1.0};       // dark outline
const Tint kGoldDeep = {0.62, 0.38, 0.06, 1.0};  // shaded gold
const Tint kGold = {0.96, 0.74, 0.22, 1.0};      // rim gold
const Tint kGoldLight = {1.00, 0.93, 0.62, 1.0}; // lit gold
const Tint kCream = {1.00, 0.98, 0.90, 1.0};
const Tint kHoney = {0.93, 0.80, 0.52, 1.0};
const Tint kLeaf = {0.38, 0.72, 0.22, 1.0};
const Tint kLeafLight = {0.72, 0.93, 0.45, 1.0};
const Tint kLeafDeep = {0.12, 0.36, 0.08, 1.0};
const Tint kAmber = {1.00, 0.66, 0.20, 1.0};
const Tint kWhite = {1.0, 1.0, 1.0, 1.0};

void SetTint(cairo_t* cr, Tint t, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Tint t, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A soft disc: the centre tint fading to transparent at the radius.
void Glow(cairo_t* cr, double cx, double cy, double radius, Tint centre, double alpha);
// A four-point star: two crossed thin diamonds, bright at the middle.
void StarRays(cairo_t* cr, double cx, double cy, double length, double width, double angle,
              Tint tint, double alpha);
// A complete sparkle: amber halo, long upright rays, short diagonal rays
// and a white-hot core.
void Sparkle(cairo_t* cr, double cx, double cy, double radius, Tint halo);
// A glossy rounded panel: vertical gradient body, gold rim, gloss on the
// upper half (drawn in viewer orientation, y down).
void GlossyPanel(cairo_t* cr, double x, double y, double w, double h, double r, Tint top,
                 Tint bottom);
// Strokes the current path twice, a dark outline then the tint, keeping
// the path; line widths are in device pixels.
void OutlinedStroke(cairo_t* cr, double width, double outline, Tint tint);
// Fills the current path with a top-lit gold gradient and a dark outline.
void GoldFill(cairo_t* cr, double top, double bottom, double outline);

} // namespace style

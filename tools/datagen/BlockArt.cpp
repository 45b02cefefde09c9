// Block artwork: the jewel bodies of the ten block colours, their emblems
// alone on one sheet, the Tough block's three wear stages, the clearing puff,
// the bomb overlay, the vine overlay growing over fourteen frames, and the
// knot that caps each end of a vine.
//
// Which way up: the wheel lays a block texture along its cell with u running
// around the ring and v running outwards, v = 0 on the cell's inner edge and
// v = 1 on its outer edge. On the cell at the top of the wheel that is the
// ordinary picture orientation with the rim upwards, so every picture below
// is drawn after Canvas::FlipToViewer(): y grows downwards, the top of each
// picture is the cell's outer edge (high v) and the bottom its inner edge.
// u runs clockwise round the wheel as the player sees it, so on that top cell
// it runs left to right and no picture is mirrored on screen: the emblems
// that are not symmetric left to right (the tilted leaf, the crescent moon)
// show as drawn here.
#include "Canvas.h"
#include "DataOut.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighter(Rgb c, double t) {
    return Mix(c, {1, 1, 1}, t);
}
Rgb Darker(Rgb c, double t) {
    return Mix(c, {0, 0, 0}, t);
}

void SetColour(cairo_t* cr, Rgb c, double a = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double a = 1.0) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, a);
}
// Hands a pattern to the context, which keeps its own reference.
void UsePattern(cairo_t* cr, cairo_pattern_t* p) {
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

double Clamp01(double x) {
    return std::min(1.0, std::max(0.0, x));
}
// 0 before a, 1 after b, eased in between.
double Ease(double x, double a, double b) {
    const double t = Clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// A small fixed-seed generator, so every build draws the same cracks and
// leaves.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : m_state(seed) {}
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / 16777216.0;
    }
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t m_state;
};

struct Box {
    double x, y, w, h;
    double Cx() const { return x + w / 2; }
    double Cy() const { return y + h / 2; }
};

Box Inset(Box b, double d) {
    return {b.x + d, b.y + d, b.w - 2 * d, b.h - 2 * d};
}

void RoundedRect(cairo_t* cr, Box b, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.w - r, b.y + r, r, -kPi / 2, 0);
    cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, kPi / 2);
    cairo_arc(cr, b.x + r, b.y + b.h - r, r, kPi / 2, kPi);
    cairo_arc(cr, b.x + r, b.y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// A four-pointed twinkle, used for the glint on bodies and the bomb's fuse.
void Twinkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

// ---------------------------------------------------------------------------
// Emblems. Each path is drawn in a unit box centred on (0, 0), about one unit
// tall, y downwards (towards the wheel's centre).

void HeartPath(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.47);
    cairo_curve_to(cr, -0.22, 0.28, -0.56, 0.06, -0.5, -0.2);
    cairo_curve_to(cr, -0.45, -0.44, -0.12, -0.52, 0, -0.27);
    cairo_curve_to(cr, 0.12, -0.52, 0.45, -0.44, 0.5, -0.2);
    cairo_curve_to(cr, 0.56, 0.06, 0.22, 0.28, 0, 0.47);
    cairo_close_path(cr);
}

void DropPath(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.54);
    cairo_curve_to(cr, 0.1, -0.32, 0.34, -0.1, 0.34, 0.14);
    cairo_arc(cr, 0, 0.14, 0.34, 0, kPi);
    cairo_curve_to(cr, -0.34, -0.1, -0.1, -0.32, 0, -0.54);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr) {
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? 0.56 : 0.24;
        const double a = -kPi / 2 + i * kPi / 5;
        const double x = r * std::cos(a), y = 0.05 + r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void LeafPath(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, 0.6);
    cairo_move_to(cr, 0, -0.56);
    cairo_curve_to(cr, 0.34, -0.3, 0.34, 0.28, 0, 0.5);
    cairo_curve_to(cr, -0.34, 0.28, -0.34, -0.3, 0, -0.56);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void LeafDetail(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, 0.6);
    cairo_move_to(cr, 0, 0.62);
    cairo_line_to(cr, 0, -0.4);
    for (int i = 0; i < 3; ++i) {
        const double y = 0.22 - i * 0.2;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 0.16, y - 0.14);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, -0.16, y - 0.14);
    }
    cairo_restore(cr);
}

// A crescent: the part of the moon's disc outside a second, offset disc.
void MoonPath(cairo_t* cr) {
    const double big = 0.5, small = 0.42, cx = 0.24, cy = -0.14;
    const double d = std::hypot(cx, cy), axis = std::atan2(cy, cx);
    const double a = (big * big - small * small + d * d) / (2 * d);
    const double half = std::acos(a / big);
    const double h = std::sqrt(big * big - a * a);
    const double ux = cx / d, uy = cy / d;
    const double p1x = a * ux - h * uy, p1y = a * uy + h * ux;
    const double p2x = a * ux + h * uy, p2y = a * uy - h * ux;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, big, axis + half, axis + 2 * kPi - half);
    cairo_arc_negative(cr, cx, cy, small, std::atan2(p2y - cy, p2x - cx),
                       std::atan2(p1y - cy, p1x - cx));
    cairo_close_path(cr);
}

void RingPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 0.47, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, 0.21, 2 * kPi, 0);
    cairo_close_path(cr);
}

// The gem is an emerald-cut stone: an octagon, a wide rectangle with its
// corners cut back. Its straight sides and flat top and bottom set it apart
// from the round emblems and from the heart.
struct Point {
    double x, y;
};

// Corner i (0-7, clockwise from the top left) of a rectangle of half sizes w
// and h with its corners cut back by c.
Point CutCorner(int i, double w, double h, double c) {
    const double xs[8] = {-w + c, w - c, w, w, w - c, -w + c, -w, -w};
    const double ys[8] = {-h, -h, -h + c, h - c, h, h, h - c, -h + c};
    return {xs[i], ys[i]};
}

void Octagon(cairo_t* cr, double w, double h, double c) {
    for (int i = 0; i < 8; ++i) {
        const Point p = CutCorner(i, w, h, c);
        if (i == 0) {
            cairo_move_to(cr, p.x, p.y);
        } else {
            cairo_line_to(cr, p.x, p.y);
        }
    }
    cairo_close_path(cr);
}

constexpr double kGemW = 0.58, kGemH = 0.34, kGemCut = 0.18;
constexpr double kTableW = 0.3, kTableH = 0.12, kTableCut = 0.07;

void GemPath(cairo_t* cr) {
    Octagon(cr, kGemW, kGemH, kGemCut);
}

// The flat table on top and the steps running from its corners to the
// outline's.
void GemDetail(cairo_t* cr) {
    Octagon(cr, kTableW, kTableH, kTableCut);
    for (int i = 0; i < 8; ++i) {
        const Point in = CutCorner(i, kTableW, kTableH, kTableCut);
        const Point out = CutCorner(i, kGemW, kGemH, kGemCut);
        cairo_move_to(cr, in.x, in.y);
        cairo_line_to(cr, out.x, out.y);
    }
}

void SunPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 0.27, 0, 2 * kPi);
    cairo_close_path(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4, s = 0.24;
        cairo_move_to(cr, 0.3 * std::cos(a - s), 0.3 * std::sin(a - s));
        cairo_line_to(cr, 0.56 * std::cos(a), 0.56 * std::sin(a));
        cairo_line_to(cr, 0.3 * std::cos(a + s), 0.3 * std::sin(a + s));
        cairo_close_path(cr);
    }
}

void SpadePath(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.54);
    cairo_curve_to(cr, 0.2, -0.28, 0.54, -0.12, 0.5, 0.12);
    cairo_curve_to(cr, 0.46, 0.36, 0.15, 0.38, 0.05, 0.2);
    cairo_curve_to(cr, 0.07, 0.34, 0.13, 0.44, 0.22, 0.5);
    cairo_line_to(cr, -0.22, 0.5);
    cairo_curve_to(cr, -0.13, 0.44, -0.07, 0.34, -0.05, 0.2);
    cairo_curve_to(cr, -0.15, 0.38, -0.46, 0.36, -0.5, 0.12);
    cairo_curve_to(cr, -0.54, -0.12, -0.2, -0.28, 0, -0.54);
    cairo_close_path(cr);
}

using PathFn = void (*)(cairo_t*);

struct BlockStyle {
    const char* file;
    Rgb base;
    PathFn emblem;
    PathFn detail; // optional lines drawn over the emblem
};

// The ten block colours in colour-index order (Tough last; it has no emblem).
const BlockStyle kStyles[] = {
    {"CapRed", {0.90, 0.10, 0.14}, HeartPath, nullptr},
    {"CapBlue", {0.12, 0.38, 0.98}, DropPath, nullptr},
    {"CapYellow", {1.00, 0.84, 0.12}, StarPath, nullptr},
    {"CapGreen", {0.18, 0.76, 0.22}, LeafPath, LeafDetail},
    {"CapPurple", {0.62, 0.24, 0.90}, MoonPath, nullptr},
    {"CapGray", {0.64, 0.66, 0.70}, RingPath, nullptr},
    {"CapTurquoise", {0.06, 0.82, 0.80}, GemPath, GemDetail},
    {"CapOrange", {1.00, 0.50, 0.06}, SunPath, nullptr},
    {"CapBlack", {0.16, 0.15, 0.20}, SpadePath, nullptr},
};

const Rgb kToughStone = {0.56, 0.50, 0.44};

// Builds a unit path in pixels: centred on (cx, cy), width by height pixels.
void ScaledPath(cairo_t* cr, PathFn path, double cx, double cy, double width, double height) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, width, height);
    path(cr);
    cairo_restore(cr);
}

// Builds the emblem's path in pixels: centred on (cx, cy), size pixels tall.
// It is drawn a little wider than tall because the inner rings, where it must
// read best, squeeze the texture along the ring.
void EmblemPath(cairo_t* cr, PathFn path, double cx, double cy, double size) {
    ScaledPath(cr, path, cx, cy, size * 1.1, size);
}

void EmblemFill(cairo_t* cr, Rgb base, double cy, double size) {
    const bool dark = base.r + base.g + base.b < 0.8;
    const Rgb top = dark ? Rgb{0.95, 0.95, 1.0} : Lighter(base, 0.9);
    const Rgb bottom = dark ? Rgb{0.62, 0.64, 0.72} : Lighter(base, 0.5);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - size / 2, 0, cy + size / 2);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    UsePattern(cr, p);
}

void DrawEmblem(cairo_t* cr, const BlockStyle& s, double cx, double cy, double size) {
    const Rgb line = Darker(s.base, 0.6);
    EmblemPath(cr, s.emblem, cx, cy + size * 0.07, size);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35); // drop shadow towards the centre
    cairo_fill(cr);
    EmblemPath(cr, s.emblem, cx, cy, size);
    EmblemFill(cr, s.base, cy, size);
    cairo_fill_preserve(cr);
    SetColour(cr, line);
    cairo_set_line_width(cr, size * 0.075);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Ellipse(cr, cx - size * 0.1, cy - size * 0.32, size * 0.5, size * 0.28);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
    if (s.detail) {
        EmblemPath(cr, s.detail, cx, cy, size);
        SetColour(cr, line, 0.75);
        cairo_set_line_width(cr, size * 0.045);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// ---------------------------------------------------------------------------
// The jewel body shared by every block: a rounded, bevelled slab lit from the
// rim, with a glossy highlight near the outer edge and a soft shadow along the
// inner one.

double BodyRadius(Box b) {
    return b.h * 0.3;
}

void BodyBaseFill(cairo_t* cr, Box b, Rgb base) {
    RoundedRect(cr, b, BodyRadius(b));
    cairo_pattern_t* p = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
    AddStop(p, 0, Lighter(base, 0.4));
    AddStop(p, 0.45, base);
    AddStop(p, 1, Darker(base, 0.45));
    UsePattern(cr, p);
    cairo_fill(cr);
}

// A soft glow in the heart of the jewel, an ellipse as wide as the body.
void BodyGlow(cairo_t* cr, Box b, Rgb base) {
    cairo_save(cr);
    cairo_translate(cr, b.Cx(), b.Cy() + b.h * 0.08);
    cairo_scale(cr, b.w / b.h, 1);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, b.h * 0.5);
    AddStop(p, 0, Lighter(base, 0.5), 0.55);
    AddStop(p, 1, Lighter(base, 0.5), 0);
    UsePattern(cr, p);
    cairo_restore(cr);
    cairo_paint(cr);
}

void BodyInnerShadow(cairo_t* cr, Box b) {
    const double widths[] = {0.32, 0.2, 0.1};
    for (double w : widths) {
        RoundedRect(cr, b, BodyRadius(b));
        cairo_set_line_width(cr, b.h * w);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.09);
        cairo_stroke(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(0, b.y + b.h * 0.55, 0, b.y + b.h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.35);
    UsePattern(cr, p);
    cairo_paint(cr);
}

void BodyGloss(cairo_t* cr, Box b) {
    Ellipse(cr, b.Cx(), b.y + b.h * 0.1, b.w * 0.44, b.h * 0.3);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h * 0.4);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.05);
    UsePattern(cr, p);
    cairo_fill(cr);
}

void BodyRims(cairo_t* cr, Box b, Rgb base) {
    const double bevel = b.h * 0.06;
    RoundedRect(cr, Inset(b, bevel), BodyRadius(b) - bevel);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.25);
    UsePattern(cr, p);
    cairo_set_line_width(cr, b.h * 0.025);
    cairo_stroke(cr);
    RoundedRect(cr, b, BodyRadius(b));
    SetColour(cr, Darker(base, 0.6));
    cairo_set_line_width(cr, b.h * 0.035);
    cairo_stroke(cr);
}

void DrawBodyBase(cairo_t* cr, Box cell, Rgb base) {
    const Box b = Inset(cell, cell.h * 0.04);
    BodyBaseFill(cr, b, base);
    cairo_save(cr);
    RoundedRect(cr, b, BodyRadius(b));
    cairo_clip(cr);
    BodyGlow(cr, b, base);
    BodyInnerShadow(cr, b);
    BodyGloss(cr, b);
    cairo_restore(cr);
    BodyRims(cr, b, base);
}

void DrawColourBody(cairo_t* cr, Box cell, const BlockStyle& s) {
    DrawBodyBase(cr, cell, s.base);
    DrawEmblem(cr, s, cell.Cx(), cell.Cy() + cell.h * 0.02, cell.h * 0.68);
    Twinkle(cr, cell.x + cell.w * 0.14, cell.y + cell.h * 0.24, cell.h * 0.09, 0.85);
}

void WriteColourBodies(const DataOut& out) {
    for (const BlockStyle& s : kStyles) {
        Canvas c(256, 128);
        c.FlipToViewer();
        DrawColourBody(c.cr(), {0, 0, 256, 128}, s);
        c.SaveTga(out.Path(std::string(".\\data\\CapData\\") + s.file + ".tga"));
    }
}

// ---------------------------------------------------------------------------
// The emblems alone, which the colour-blind option draws over each block at
// full strength: a 512 x 512 sheet of 4 x 4 cells of 128 x 128, cell k
// (column k % 4, row k / 4, counted from the top left as a viewer shows it)
// holding the emblem of colour k; a cell with no emblem stays clear. Each is
// the block's own shape, upright as on the body (the top of a cell is the
// rim's side, high v), at its true proportions: the sheet is laid as square
// sprites, so the widening the body texture needs is left to whoever lays it.
// White shading to light grey inside a thick near-black outline and a soft
// dark halo, it reads on light and dark bodies alike.

constexpr int kSheetColumns = 4;
constexpr double kSheetCell = 128;
constexpr double kSheetEmblem = 0.72;  // the emblem's height in cells
constexpr double kSheetOutline = 0.09; // the outline's width in emblem heights
const Rgb kSheetInk = {0.04, 0.04, 0.06};

static_assert(std::size(kStyles) <= kSheetColumns * kSheetColumns, "one cell per colour");

// The halo: an even shade for a short way beyond the outline, where the eye
// reads the shape's edge, then fading out (both in emblem heights). It stays
// under half opaque, so the emblem's silhouette is its fill and outline.
constexpr double kHaloShade = 0.46, kHaloEven = 0.05, kHaloFade = 0.04;

// Strokes stacked from the widest in, each darkening what the wider ones
// left, so that the shade grows evenly across the fade.
void SheetHalo(cairo_t* cr, PathFn path, double cx, double cy, double size) {
    constexpr int kSteps = 6;
    double laid = 0;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int k = 0; k <= kSteps; ++k) {
        const double reach = kHaloEven + kHaloFade * (kSteps - k) / kSteps;
        const double shade = kHaloShade * (k + 1) / (kSteps + 1);
        ScaledPath(cr, path, cx, cy, size, size);
        SetColour(cr, kSheetInk, 1 - (1 - shade) / (1 - laid));
        cairo_set_line_width(cr, size * (kSheetOutline + 2 * reach));
        cairo_stroke(cr);
        laid = shade;
    }
}

void SheetFill(cairo_t* cr, double cy, double size) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - size / 2, 0, cy + size / 2);
    AddStop(p, 0, {1, 1, 1});
    AddStop(p, 1, {0.78, 0.8, 0.84});
    UsePattern(cr, p);
}

void DrawSheetEmblem(cairo_t* cr, const BlockStyle& s, Box cell) {
    const double size = cell.h * kSheetEmblem, cx = cell.Cx(), cy = cell.Cy();
    cairo_save(cr);
    cairo_rectangle(cr, cell.x + 1, cell.y + 1, cell.w - 2, cell.h - 2); // none spills over
    cairo_clip(cr);
    SheetHalo(cr, s.emblem, cx, cy, size);
    ScaledPath(cr, s.emblem, cx, cy, size, size);
    SheetFill(cr, cy, size);
    cairo_fill_preserve(cr);
    SetColour(cr, kSheetInk);
    cairo_set_line_width(cr, size * kSheetOutline);
    cairo_stroke(cr);
    if (s.detail) {
        ScaledPath(cr, s.detail, cx, cy, size, size);
        cairo_set_line_width(cr, size * 0.05);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void WriteEmblemSheet(const DataOut& out) {
    const int side = static_cast<int>(kSheetColumns * kSheetCell);
    Canvas c(side, side);
    c.FlipToViewer();
    for (int k = 0; k < static_cast<int>(std::size(kStyles)); ++k) {
        if (kStyles[k].emblem == nullptr) {
            continue;
        }
        const Box cell = {kSheetCell * (k % kSheetColumns), kSheetCell * (k / kSheetColumns),
                          kSheetCell, kSheetCell};
        DrawSheetEmblem(c.cr(), kStyles[k], cell);
    }
    c.SaveTga(out.Path(".\\data\\emblems.tga"));
}

// ---------------------------------------------------------------------------
// The Tough block: a riveted stone slab. The texture holds three wear stages
// stacked along v, each the full width: unhurt at v 0.8027-1, one hit at
// v 0.6016-0.8027, two hits at v 0.4004-0.6016 (multiples of 1/1024 and 1/512,
// so on a 512-row texture the stages sit on whole rows). The rows below stay
// empty.

void StoneMortar(cairo_t* cr, Box b) {
    const double midY = b.Cy();
    const double xs[] = {0.36, 0.64};
    cairo_move_to(cr, b.x + b.w * 0.04, midY);
    cairo_line_to(cr, b.x + b.w * 0.96, midY);
    cairo_move_to(cr, b.x + b.w * xs[0], b.y + b.h * 0.08);
    cairo_line_to(cr, b.x + b.w * xs[0], midY);
    cairo_move_to(cr, b.x + b.w * xs[1], midY);
    cairo_line_to(cr, b.x + b.w * xs[1], b.y + b.h * 0.92);
    cairo_set_line_width(cr, b.h * 0.05);
    cairo_set_source_rgba(cr, 0.1, 0.07, 0.05, 0.45);
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, b.h * 0.03);
    cairo_set_line_width(cr, b.h * 0.015);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Rivet(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x + r * 0.2, y + r * 0.3, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, 0, x, y, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.95, 0.92);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.6, 0.6, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.25, 0.25, 0.28);
    UsePattern(cr, p);
    cairo_fill(cr);
}

void Rivets(cairo_t* cr, Box b) {
    const double r = b.h * 0.075;
    const double dx = b.w * 0.08, dy = b.h * 0.24;
    Rivet(cr, b.x + dx, b.y + dy, r);
    Rivet(cr, b.x + b.w - dx, b.y + dy, r);
    Rivet(cr, b.x + dx, b.y + b.h - dy, r);
    Rivet(cr, b.x + b.w - dx, b.y + b.h - dy, r);
}

struct Crack {
    double x, y, angle; // start, in fractions of the body, heading in radians
    uint32_t seed;
    int steps[2]; // segments shown after one hit and after two
};

const Crack kCracks[] = {
    {0.46, 0.05, 1.45, 11, {5, 8}}, {0.97, 0.62, 3.0, 23, {2, 6}},  {0.05, 0.35, 0.2, 37, {0, 6}},
    {0.72, 0.96, -1.7, 41, {0, 4}}, {0.25, 0.95, -1.2, 53, {0, 3}},
};

void CrackPath(cairo_t* cr, Box b, const Crack& k, int steps) {
    Lcg rng(k.seed);
    double x = b.x + k.x * b.w, y = b.y + k.y * b.h, a = k.angle;
    cairo_move_to(cr, x, y);
    for (int i = 0; i < steps; ++i) {
        a += rng.Range(-0.7, 0.7);
        const double len = b.h * rng.Range(0.1, 0.17);
        x += std::cos(a) * len * 1.4;
        y += std::sin(a) * len;
        cairo_line_to(cr, x, y);
    }
}

void DrawCracks(cairo_t* cr, Box b, int stage) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Crack& k : kCracks) {
        const int steps = k.steps[stage - 1];
        if (steps == 0) {
            continue;
        }
        CrackPath(cr, b, k, steps);
        cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.45); // lit lower lip
        cairo_set_line_width(cr, b.h * (0.03 + 0.015 * stage));
        cairo_save(cr);
        cairo_translate(cr, 0, b.h * 0.02);
        cairo_stroke_preserve(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        CrackPath(cr, b, k, steps);
        cairo_set_source_rgba(cr, 0.08, 0.05, 0.03, 0.9);
        cairo_set_line_width(cr, b.h * (0.02 + 0.012 * stage));
        cairo_stroke(cr);
    }
}

// After the second hit a corner has broken off the slab.
void ChipCorner(cairo_t* cr, Box b) {
    cairo_move_to(cr, b.x + b.w * 0.84, b.y - 1);
    cairo_line_to(cr, b.x + b.w * 0.9, b.y + b.h * 0.22);
    cairo_line_to(cr, b.x + b.w * 0.97, b.y + b.h * 0.3);
    cairo_line_to(cr, b.x + b.w + 1, b.y + b.h * 0.4);
    cairo_line_to(cr, b.x + b.w + 1, b.y - 1);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawToughStage(cairo_t* cr, Box cell, int stage) {
    const BlockStyle stone = {"CapTough", kToughStone, nullptr, nullptr};
    DrawBodyBase(cr, cell, stone.base);
    const Box b = Inset(cell, cell.h * 0.04);
    StoneMortar(cr, b);
    Rivets(cr, b);
    if (stage > 0) {
        cairo_save(cr);
        RoundedRect(cr, b, BodyRadius(b));
        cairo_clip(cr);
        DrawCracks(cr, b, stage);
        cairo_restore(cr);
    }
    if (stage > 1) {
        ChipCorner(cr, b);
    }
    Twinkle(cr, cell.x + cell.w * 0.2, cell.y + cell.h * 0.2, cell.h * 0.07, 0.6);
}

void WriteTough(const DataOut& out) {
    Canvas c(256, 512);
    c.FlipToViewer();
    // v ranges (low, high) of the three stages; high v is the top of the
    // picture in viewer coordinates.
    const double ranges[3][2] = {
        {0.802734375, 1.0}, {0.6015625, 0.802734375}, {0.400390625, 0.6015625}};
    for (int stage = 0; stage < 3; ++stage) {
        const double top = 512 * (1 - ranges[stage][1]);
        const double bottom = 512 * (1 - ranges[stage][0]);
        DrawToughStage(c.cr(), {0, top, 256, bottom - top}, stage);
    }
    c.SaveTga(out.Path(".\\data\\CapData\\CapTough.tga"));
}

// ---------------------------------------------------------------------------
// The clearing puff: four 128x128 frames stacked along v, the first at the
// top (v 0.75-1) and the last at the bottom (v 0-0.25), each with the cell's
// outer edge up. White and grey only: the game tints it with the block's
// colour.

void PuffBlob(cairo_t* cr, double x, double y, double r, double alpha) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.35, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.86, 0.86, 0.88, alpha * 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.7, 0.7, 0.74, 0);
    UsePattern(cr, p);
    cairo_fill(cr);
}

void DrawPuffFrame(cairo_t* cr, Box f, int k) {
    cairo_save(cr);
    cairo_rectangle(cr, f.x + 1, f.y + 1, f.w - 2, f.h - 2);
    cairo_clip(cr);
    Lcg rng(101 + k);
    const double alpha = 1.0 - 0.2 * k;
    const double dist = f.h * (0.1 + 0.06 * k), r = f.h * (0.2 + 0.012 * k);
    PuffBlob(cr, f.Cx(), f.Cy(), r * (1.2 - 0.25 * k), alpha);
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * kPi / 7 + 0.35 * k + rng.Range(-0.2, 0.2);
        const double d = dist * rng.Range(0.8, 1.1);
        PuffBlob(cr, f.Cx() + d * std::cos(a), f.Cy() + d * std::sin(a), r * rng.Range(0.8, 1.05),
                 alpha * 0.9);
    }
    for (int i = 0; i < 5 * k; ++i) { // wisps flung outwards as it spreads
        const double a = rng.Range(0, 2 * kPi), d = f.h * rng.Range(0.3, 0.44);
        PuffBlob(cr, f.Cx() + d * std::cos(a), f.Cy() + d * std::sin(a), f.h * 0.05, alpha);
    }
    cairo_restore(cr);
}

void WritePoof(const DataOut& out) {
    Canvas c(128, 512);
    c.FlipToViewer();
    for (int k = 0; k < 4; ++k) {
        DrawPuffFrame(c.cr(), {0, 128.0 * k, 128, 128}, k);
    }
    c.SaveTga(out.Path(".\\data\\CapData\\CapPoof.tga"));
}

// ---------------------------------------------------------------------------
// Overlays (bomb and vines) are 512x128. The game lays them over a band one
// and a half cells thick (the cell is the middle two thirds, rows 21-107) and
// keeps one horizontal scale on every ring: the outer ring shows about the
// middle two thirds of the width, the innermost ring only the middle fifth
// (x 207-305). On screen one pixel across is then about as long as one down.

constexpr double kOverlayW = 512, kOverlayH = 128;

void BombShell(cairo_t* cr, double r) {
    Ellipse(cr, 3, 5, r, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    // Smoked glass: the block's own colour and emblem still show through.
    cairo_pattern_t* p = cairo_pattern_create_radial(-r * 0.35, -r * 0.35, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.5, 0.52, 0.62, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.65, 0.1, 0.1, 0.14, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.02, 0.02, 0.04, 0.95);
    UsePattern(cr, p);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.02, 0.02, 0.03);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Ellipse(cr, -r * 0.38, -r * 0.45, r * 0.34, r * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
}

void BombCap(cairo_t* cr, double r) {
    cairo_save(cr);
    cairo_rotate(cr, -kPi / 4);
    const Box cap = {r * 0.85, -7, 12, 14};
    RoundedRect(cr, cap, 3);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -7, 0, 7);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.85, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.3, 0.3, 0.36);
    UsePattern(cr, p);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.08);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void BombFuse(cairo_t* cr, double r) {
    const double s = r * 0.92 * std::sqrt(0.5);
    cairo_move_to(cr, s + 7, -s - 7);
    cairo_curve_to(cr, s + 16, -s - 14, s + 2, -s - 20, s + 12, -s - 28);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    const double dash[] = {3, 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgb(cr, 0.85, 0.72, 0.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void FuseSpark(cairo_t* cr, double x, double y) {
    cairo_arc(cr, x, y, 15, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, 15);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.75, 0.2, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.4, 0, 0);
    UsePattern(cr, p);
    cairo_fill(cr);
    Twinkle(cr, x, y, 13, 1);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, kPi / 4);
    Twinkle(cr, 0, 0, 8, 0.9);
    cairo_restore(cr);
}

void WriteBomb(const DataOut& out) {
    Canvas c(static_cast<int>(kOverlayW), static_cast<int>(kOverlayH));
    cairo_t* cr = c.cr();
    c.FlipToViewer();
    cairo_translate(cr, kOverlayW / 2, 70);
    cairo_scale(cr, 0.92, 1); // the inner rings squeeze the picture along the ring
    const double r = 27;
    BombShell(cr, r);
    BombCap(cr, r);
    BombFuse(cr, r);
    const double s = r * 0.92 * std::sqrt(0.5);
    FuseSpark(cr, s + 12, -s - 28);
    c.SaveTga(out.Path(".\\data\\bomb.tga"));
}

// ---------------------------------------------------------------------------
// Vines: two stems braid along the whole width of the overlay, so any centred
// cut the rings show looks the same. Over the fourteen frames the stems creep
// out from buds every 64 pixels and thicken, leaves unfurl one after another,
// tendrils curl and a green shade settles over the block.

const Rgb kStemDark = {0.07, 0.25, 0.06};
const Rgb kStem = {0.28, 0.58, 0.16};
const Rgb kLeaf = {0.32, 0.74, 0.22};

double StemY(int stem, double x) {
    const double phase = stem == 0 ? 0.0 : kPi + 0.5;
    return 64 + 21 * std::sin(2 * kPi * x / 128 + phase);
}

double StemAngle(int stem, double x) {
    return std::atan2(StemY(stem, x + 1) - StemY(stem, x), 1);
}

void StemRun(cairo_t* cr, int stem, double x0, double x1) {
    cairo_move_to(cr, x0, StemY(stem, x0));
    for (double x = x0 + 2; x < x1; x += 2) {
        cairo_line_to(cr, x, StemY(stem, x));
    }
    cairo_line_to(cr, x1, StemY(stem, x1));
}

void StemPath(cairo_t* cr, int stem, double reach) {
    for (int k = 0; k <= 8; ++k) {
        const double seed = 64.0 * k + (stem == 0 ? 0 : 32);
        const double x0 = std::max(0.0, seed - reach), x1 = std::min(kOverlayW, seed + reach);
        if (x1 > x0) {
            StemRun(cr, stem, x0, x1);
        }
    }
}

void DrawStem(cairo_t* cr, int stem, double g) {
    const double start = stem == 0 ? 0.0 : 0.15;
    const double grow = Clamp01((g - start) / 0.5);
    if (g < start) {
        return;
    }
    const double reach = 9 + 25 * grow, width = 2.5 + 3.5 * grow;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const struct {
        Rgb colour;
        double alpha, extra, dy;
    } layers[] = {{{0, 0, 0}, 0.3, 1.5, 3},
                  {kStemDark, 1, 2.2, 0},
                  {kStem, 1, 0, 0},
                  {Lighter(kStem, 0.5), 0.6, -width * 0.6, -width * 0.2}};
    for (const auto& l : layers) {
        cairo_save(cr);
        cairo_translate(cr, 0, l.dy);
        StemPath(cr, stem, reach);
        cairo_restore(cr);
        SetColour(cr, l.colour, l.alpha);
        cairo_set_line_width(cr, std::max(0.8, width + l.extra));
        cairo_stroke(cr);
    }
}

void LeafShape(cairo_t* cr, double len) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.32, len * 0.75, -len * 0.3, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.3, len * 0.3, len * 0.32, 0, 0);
    cairo_close_path(cr);
}

void DrawLeaf(cairo_t* cr, double x, double y, double angle, double len) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    LeafShape(cr, len);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -len * 0.3, 0, len * 0.3);
    AddStop(p, 0, Lighter(kLeaf, 0.3));
    AddStop(p, 1, Darker(kLeaf, 0.35));
    UsePattern(cr, p);
    cairo_fill_preserve(cr);
    SetColour(cr, kStemDark);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_move_to(cr, len * 0.05, 0);
    cairo_line_to(cr, len * 0.85, 0);
    SetColour(cr, Lighter(kLeaf, 0.55), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawLeaves(cairo_t* cr, double g) {
    for (int i = 0; i < 16; ++i) {
        const int stem = i % 2;
        const double x = 16 + 32 * i;
        const double appear = 0.12 + 0.55 * std::fmod(i * 0.618034, 1.0);
        const double size = Ease(g, appear, appear + 0.3);
        if (size <= 0) {
            continue;
        }
        const double side = (i / 2) % 2 == 0 ? -1 : 1;
        const double angle = StemAngle(stem, x) + side * (kPi / 2 - 0.5);
        DrawLeaf(cr, x, StemY(stem, x), angle, 30 * size);
    }
}

void DrawTendril(cairo_t* cr, double x, double y, double dir, double sweep) {
    double a = dir, r = 13;
    cairo_move_to(cr, x, y);
    for (double t = 0; t < sweep; t += 0.15) {
        a += 0.15;
        r *= 0.975;
        x += std::cos(a) * r * 0.15;
        y += std::sin(a) * r * 0.15;
        cairo_line_to(cr, x, y);
    }
    SetColour(cr, Lighter(kStem, 0.2));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void DrawTendrils(cairo_t* cr, double g) {
    const double sweep = 8 * Ease(g, 0.35, 0.95);
    if (sweep <= 0) {
        return;
    }
    for (int i = 0; i < 8; ++i) {
        const double x = 40 + 64 * i;
        const int stem = i % 2;
        const double dir = (i % 4 < 2) ? -kPi / 2 : kPi / 2;
        DrawTendril(cr, x, StemY(stem, x), dir, sweep);
    }
}

void DrawBuds(cairo_t* cr, double g) {
    const double open = Ease(g, 0.8, 1.0);
    if (open <= 0) {
        return;
    }
    for (int i = 0; i < 8; ++i) {
        const double x = 56 + 64 * i + 8 * (i % 3);
        const double y = StemY(1 - i % 2, x) + ((i % 2) ? 9 : -9);
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * kPi / 5;
            Ellipse(cr, x + 3.2 * open * std::cos(a), y + 3.2 * open * std::sin(a), 2.6 * open,
                    2.6 * open);
        }
        cairo_set_source_rgba(cr, 1, 0.96, 0.85, 0.95);
        cairo_fill(cr);
        Ellipse(cr, x, y, 1.8 * open, 1.8 * open);
        cairo_set_source_rgb(cr, 1, 0.75, 0.15);
        cairo_fill(cr);
    }
}

void DrawVineFrame(cairo_t* cr, int frame) {
    const double g = (frame - 1) / 13.0;
    cairo_rectangle(cr, 0, 22, kOverlayW, 84); // a shade over the trapped block
    cairo_set_source_rgba(cr, 0.05, 0.22, 0.04, 0.05 + 0.2 * g);
    cairo_fill(cr);
    DrawStem(cr, 1, g);
    DrawTendrils(cr, g);
    DrawStem(cr, 0, g);
    DrawLeaves(cr, g);
    DrawBuds(cr, g);
}

void WriteVines(const DataOut& out) {
    for (int frame = 1; frame <= 14; ++frame) {
        Canvas c(static_cast<int>(kOverlayW), static_cast<int>(kOverlayH));
        c.FlipToViewer();
        DrawVineFrame(c.cr(), frame);
        c.SaveTga(out.Path(".\\data\\locked" + std::to_string(frame) + ".tga"));
    }
}

// The end knot: a square one ring wide set over each end of a vine. It is
// drawn round, so it reads the same whichever way the ring turns it: a woody
// knot with four leaves.
void WriteEndCap(const DataOut& out) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    c.FlipToViewer();
    for (int i = 0; i < 4; ++i) {
        DrawLeaf(cr, 32, 32, kPi / 4 + i * kPi / 2, 30);
    }
    cairo_arc(cr, 33, 34, 14, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, 32, 32, 14, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(28, 27, 1, 32, 32, 14);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.7, 0.52, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.3, 0.18, 0.08);
    UsePattern(cr, p);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.16, 0.09, 0.03);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double rings[] = {4, 8.5};
    for (double r : rings) { // growth rings of the cut stem
        cairo_arc(cr, 32, 32, r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.2, 0.1, 0.04, 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    c.SaveTga(out.Path(".\\data\\endcap.tga"));
}

} // namespace

void DrawBlockArt(const DataOut& out) {
    WriteColourBodies(out);
    WriteEmblemSheet(out);
    WriteTough(out);
    WritePoof(out);
    WriteBomb(out);
    WriteVines(out);
    WriteEndCap(out);
}

// The interface artwork: buttons, check boxes, the slider rail, the progress
// ring, hint arrows, the cursor and drag icons, the magic essence button,
// the puzzle marks and the sparkles.
//
// Which way up each picture is drawn follows from how the game maps it:
// - Pictures drawn as widgets (buttons, check boxes, rail, puzzle marks, the
//   magic button) put v = 1 at the top of the screen, so they are drawn as an
//   image viewer shows them (FlipToViewer).
// - The icon atlas is drawn with v = 0 at the top of the screen (the arrow
//   cursor's tip sits at the texture origin), so it is drawn row 0 first.
// - The progress ring samples one column from v = 0 (inner edge) to v = 1
//   (outer edge); the sparkle trail uses only the band v = 0.828125..1, with u
//   running from the oldest point to the newest. Both are drawn by rows.
// - Sparkles, hint fill and hint tail are symmetric; the hint head points
//   towards +u, the way the hint turns it to face the wheel's centre.
#include "Canvas.h"
#include "DataOut.h"
#include "InterfaceArtStyle.h"

#include <cmath>
#include <string>

using namespace style;

namespace {

const double kPi = 3.14159265358979323846;

void Save(const Canvas& c, const DataOut& out, const char* name) {
    c.SaveTga(out.Path(std::string(".\\data\\") + name + ".tga"));
}

// ---------------------------------------------------------------- buttons

void DrawButtonFace(const Canvas& c, Tint top, Tint bottom) {
    c.FlipToViewer();
    const double w = c.Width(), h = c.Height();
    GlossyPanel(c.cr(), 4, 4, w - 8, h - 8, (h - 8) * 0.42, top, bottom);
}

void DrawButton(const DataOut& out) {
    // Light honey and cream: the game dims idle buttons to 0.6 grey and the
    // white captions still stand out, while a hovered button glows warm.
    Canvas c(128, 64);
    DrawButtonFace(c, kCream, kHoney);
    Save(c, out, "button1");
}

void DrawSolvedBadge(cairo_t* cr, double cx, double cy, double r) {
    Glow(cr, cx, cy, r * 1.8, kGoldLight, 0.6);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    GoldFill(cr, cy - r, cy + r, 1.2);
    cairo_move_to(cr, cx - r * 0.5, cy + r * 0.02);
    cairo_line_to(cr, cx - r * 0.12, cy + r * 0.42);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 0.45);
    OutlinedStroke(cr, r * 0.28, 1.0, kLeaf);
    cairo_new_path(cr);
}

void DrawPuzzleSolvedButton(const DataOut& out) {
    // The same button, leaf green, with a small gold medal in the corner so
    // a solved puzzle reads at a glance around its number.
    Canvas c(128, 64);
    DrawButtonFace(c, kLeafLight, kLeaf);
    DrawSolvedBadge(c.cr(), 108, 18, 10);
    Save(c, out, "PuzzleSolvedButton");
}

// ------------------------------------------------------ check box, slider

void DrawCheckboxFrame(const Canvas& c) {
    cairo_t* cr = c.cr();
    c.FlipToViewer();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 10, 0, 54);
    AddStop(p, 0.0, kHoney);
    AddStop(p, 0.3, kCream);
    AddStop(p, 1.0, kWhite);
    cairo_set_source(cr, p);
    RoundedRect(cr, 9, 9, 46, 46, 11);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetTint(cr, kGoldDeep);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    SetTint(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The inner shadow under the top rim makes the box read as a hollow.
    SetTint(cr, kGoldDeep, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 16, 14);
    cairo_line_to(cr, 48, 14);
    cairo_stroke(cr);
}

void DrawCheckboxes(const DataOut& out) {
    Canvas off(64, 64);
    DrawCheckboxFrame(off);
    Save(off, out, "checkbox_off");

    Canvas on(64, 64);
    DrawCheckboxFrame(on);
    cairo_t* cr = on.cr();
    cairo_move_to(cr, 17, 32);
    cairo_line_to(cr, 28, 45);
    cairo_line_to(cr, 52, 11);
    OutlinedStroke(cr, 7.5, 2.2, kLeaf);
    SetTint(cr, kLeafLight, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Save(on, out, "checkbox_on");
}

void DrawSliderRail(const DataOut& out) {
    // A vertical groove (the volume sliders stand upright), symmetric from
    // end to end so it reads the same either way up.
    Canvas c(64, 256);
    cairo_t* cr = c.cr();
    c.FlipToViewer();
    cairo_pattern_t* p = cairo_pattern_create_linear(22, 0, 42, 0);
    AddStop(p, 0.0, {0.10, 0.06, 0.02, 1.0});
    AddStop(p, 0.6, {0.30, 0.19, 0.07, 1.0});
    AddStop(p, 1.0, {0.45, 0.31, 0.12, 1.0});
    cairo_set_source(cr, p);
    RoundedRect(cr, 22, 8, 20, 240, 10);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetTint(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 1; i < 10; ++i) {
        const double y = 8 + 24.0 * i;
        SetTint(cr, kGoldLight, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, 10, y);
        cairo_line_to(cr, 17, y);
        cairo_move_to(cr, 47, y);
        cairo_line_to(cr, 54, y);
        cairo_stroke(cr);
    }
    Save(c, out, "sliderrail");
}

// ------------------------------------------------------- cursor and icons

struct Head {
    double x, y;   // tip
    double dx, dy; // unit direction the head points
};

void HeadPath(cairo_t* cr, const Head& h, double len, double half) {
    const double nx = -h.dy, ny = h.dx;
    const double bx = h.x - h.dx * len, by = h.y - h.dy * len;
    cairo_move_to(cr, h.x, h.y);
    cairo_line_to(cr, bx + nx * half, by + ny * half);
    cairo_line_to(cr, bx + h.dx * len * 0.22, by + h.dy * len * 0.22);
    cairo_line_to(cr, bx - nx * half, by - ny * half);
    cairo_close_path(cr);
}

// Bold gold arrows with a dark outline: the icons are shown only about 40
// pixels across, so the shapes stay thick and simple.
template <typename Shaft>
void DrawArrows(cairo_t* cr, Shaft shaft, const Head* heads, int count, double width) {
    const Tint tints[3] = {kInk, kGold, kCream};
    const double grow[3] = {2.6, 0.0, 0.0};
    const double widths[3] = {width, width, width * 0.3};
    for (int pass = 0; pass < 3; ++pass) {
        SetTint(cr, tints[pass], pass == 2 ? 0.8 : 1.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        shaft(cr);
        cairo_set_line_width(cr, widths[pass] + 2 * grow[pass]);
        cairo_stroke(cr);
        if (pass == 2) {
            break;
        }
        for (int i = 0; i < count; ++i) {
            HeadPath(cr, heads[i], width * 1.7, width * 1.35);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2 * grow[pass] + 0.01);
            cairo_stroke(cr);
        }
    }
}

void DrawDefaultCursor(cairo_t* cr) {
    // The cell is stretched to 0.04 x 0.08 of the window, so the arrow is
    // drawn squat here (x scaled 1.5 times y) to look right on screen.
    static const double pts[][2] = {{0, 0},       {0, 0.80},    {0.20, 0.63}, {0.33, 0.93},
                                    {0.46, 0.88}, {0.33, 0.59}, {0.56, 0.58}};
    cairo_save(cr);
    cairo_translate(cr, 3.0, 2.5);
    cairo_scale(cr, 87.0, 58.0);
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (const auto& p : pts) {
        cairo_line_to(cr, p[0], p[1]);
    }
    cairo_close_path(cr);
    cairo_restore(cr);
    GoldFill(cr, 2.5, 60.0, 1.6);
    // A bright edge along the left side catches the light.
    SetTint(cr, kWhite, 0.75);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 6.0, 12.0);
    cairo_line_to(cr, 6.0, 42.0);
    cairo_stroke(cr);
}

void DrawSlideIcon(cairo_t* cr) {
    // Straight double arrow along v: in and out along the segment.
    const Head heads[2] = {{32, 4, 0, -1}, {32, 60, 0, 1}};
    auto shaft = [](cairo_t* c) {
        cairo_move_to(c, 32, 16);
        cairo_line_to(c, 32, 48);
    };
    DrawArrows(cr, shaft, heads, 2, 8.0);
}

void DrawTurnIcon(cairo_t* cr) {
    // Curved double arrow around the ring; the wheel's centre lies towards
    // v = 0, so the arc bows towards larger v.
    const double cx = 32, cy = 8, r = 30, span = 1.0;
    const double a0 = kPi / 2 - span, a1 = kPi / 2 + span;
    const Head heads[2] = {
        {cx + r * std::cos(a0), cy + r * std::sin(a0), std::sin(a0), -std::cos(a0)},
        {cx + r * std::cos(a1), cy + r * std::sin(a1), -std::sin(a1), std::cos(a1)}};
    auto shaft = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, cx, cy, r, a0 + 0.3, a1 - 0.3);
    };
    DrawArrows(cr, shaft, heads, 2, 8.0);
}

void DrawMoveIcon(cairo_t* cr, double reach, double width) {
    const double lo = 32 - reach, hi = 32 + reach;
    const Head heads[4] = {{32, lo, 0, -1}, {32, hi, 0, 1}, {lo, 32, -1, 0}, {hi, 32, 1, 0}};
    const double inner = reach - width * 1.4;
    auto shaft = [=](cairo_t* c) {
        cairo_move_to(c, 32, 32 - inner);
        cairo_line_to(c, 32, 32 + inner);
        cairo_move_to(c, 32 - inner, 32);
        cairo_line_to(c, 32 + inner, 32);
    };
    DrawArrows(cr, shaft, heads, 4, width);
}

void DrawGrabIcon(cairo_t* cr) {
    // Held but not yet moving: a small four-way cross round a glowing bead.
    Glow(cr, 32, 32, 30, kAmber, 0.6);
    DrawMoveIcon(cr, 22, 5.5);
    cairo_arc(cr, 32, 32, 9, 0, 2 * kPi);
    GoldFill(cr, 23, 41, 1.8);
    SetTint(cr, kWhite, 0.9);
    cairo_arc(cr, 29, 29, 3, 0, 2 * kPi);
    cairo_fill(cr);
}

template <typename Fn> void InCell(cairo_t* cr, int col, int row, Fn draw, double size = 64.0) {
    cairo_save(cr);
    cairo_translate(cr, col * size, row * size);
    draw(cr);
    cairo_restore(cr);
}

void DrawIcons(const DataOut& out) {
    // 4 x 4 cells of 64 pixels, row 0 at v = 0 (the top on screen):
    // (0,0) arrow cursor, tip at the texture origin; (1,0) over a block,
    // ready to drag; (2,0) turning a ring; (3,0) sliding a segment;
    // (0,1) dragging inside the dead zone. The rest stays clear.
    Canvas c(256, 256);
    cairo_t* cr = c.cr();
    InCell(cr, 0, 0, DrawDefaultCursor);
    InCell(cr, 1, 0, [](cairo_t* x) { DrawMoveIcon(x, 27, 6.5); });
    InCell(cr, 2, 0, DrawTurnIcon);
    InCell(cr, 3, 0, DrawSlideIcon);
    InCell(cr, 0, 1, DrawGrabIcon);
    Save(c, out, "icons");
}

// ------------------------------------------------------------------ hints

void DrawHintFill(const DataOut& out) {
    // The shaft: u runs along it, v across it, so every column is the same
    // band: an amber glow at both edges, a dark rim that holds it against
    // the bright blocks, and a wide gold body with a white-hot middle.
    Canvas c(32, 32);
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 32);
    AddStop(p, 0.0, kAmber, 0.0);
    AddStop(p, 0.07, kAmber, 0.55);
    AddStop(p, 0.13, kInk, 0.95);
    AddStop(p, 0.2, kGold, 1.0);
    AddStop(p, 0.34, kGoldLight, 1.0);
    AddStop(p, 0.5, kWhite, 1.0);
    AddStop(p, 0.66, kGoldLight, 1.0);
    AddStop(p, 0.8, kGold, 1.0);
    AddStop(p, 0.87, kInk, 0.95);
    AddStop(p, 0.93, kAmber, 0.55);
    AddStop(p, 1.0, kAmber, 0.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    Save(c, out, "HintFill32x32");
}

void DrawHintTail(const DataOut& out) {
    // A bright gold disc as wide as the shaft, ringed in dark ink, in a
    // strong amber halo.
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    Glow(cr, 32, 32, 32, kAmber, 1.0);
    cairo_arc(cr, 32, 32, 16, 0, 2 * kPi);
    GoldFill(cr, 16, 48, 2.0);
    Glow(cr, 29, 28, 9, kWhite, 1.0);
    Save(c, out, "HintTail");
}

void DrawHintHead(const DataOut& out) {
    // Points towards +u (to the right in the file): a broad gold head with a
    // thick dark edge over a strong amber halo.
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    Glow(cr, 34, 32, 32, kAmber, 0.95);
    cairo_move_to(cr, 59, 32);
    cairo_line_to(cr, 9, 5);
    cairo_line_to(cr, 21, 32);
    cairo_line_to(cr, 9, 59);
    cairo_close_path(cr);
    GoldFill(cr, 5, 59, 2.5);
    SetTint(cr, kWhite, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 18, 15);
    cairo_line_to(cr, 47, 30);
    cairo_stroke(cr);
    Save(c, out, "HintHead");
}

// ------------------------------------------------------------ progress ring

void DrawProgressRing(const DataOut& out) {
    // One column is sampled, v = 0 at the ring's inner edge and v = 1 at the
    // outer edge. The ring blends this over its own colour by the picture's
    // alpha, so the gold rims are solid and the middle lets the colour show
    // through with a glossy highlight.
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 64);
    AddStop(p, 0.0, kGoldDeep, 1.0);
    AddStop(p, 0.07, kGoldLight, 1.0);
    AddStop(p, 0.14, kGold, 0.85);
    AddStop(p, 0.24, kInk, 0.3);
    AddStop(p, 0.42, kWhite, 0.0);
    AddStop(p, 0.62, kWhite, 0.4);
    AddStop(p, 0.76, kWhite, 0.05);
    AddStop(p, 0.87, kGold, 0.75);
    AddStop(p, 0.94, kGoldLight, 1.0);
    AddStop(p, 1.0, kGoldDeep, 1.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    Save(c, out, "progress1");
}

// -------------------------------------------------------------- sparkles

void DrawSparkles(const DataOut& out) {
    Canvas big(128, 128);
    Sparkle(big.cr(), 64, 64, 63, kAmber);
    Save(big, out, "sparkle2");

    // The specks a flying sparkle sheds: a golden one and a leafy one.
    Canvas poo1(32, 32);
    Glow(poo1.cr(), 16, 16, 15.5, kAmber, 0.8);
    StarRays(poo1.cr(), 16, 16, 15, 1.8, 0.0, kGoldLight, 1.0);
    Glow(poo1.cr(), 16, 16, 5, kWhite, 1.0);
    Save(poo1, out, "SparklePoo1");

    Canvas poo2(32, 32);
    Glow(poo2.cr(), 16, 16, 15.5, kLeafLight, 0.8);
    StarRays(poo2.cr(), 16, 16, 12, 1.6, kPi / 4, kLeafLight, 0.9);
    Glow(poo2.cr(), 16, 16, 5, kCream, 1.0);
    Save(poo2, out, "SparklePoo2");
}

void DrawSparkleTrail(const DataOut& out) {
    // Only the band v = 0.828125..1 is used (rows 106..127 here); u runs from
    // the trail's oldest point (faded out) to the sparkle itself (bright).
    Canvas c(256, 128);
    cairo_t* cr = c.cr();
    const double top = 0.828125 * 128;
    cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, 256, 0);
    AddStop(along, 0.0, kAmber, 0.0);
    AddStop(along, 0.55, kGold, 0.45);
    AddStop(along, 0.9, kGoldLight, 0.9);
    AddStop(along, 1.0, kWhite, 1.0);
    cairo_pattern_t* across = cairo_pattern_create_linear(0, top, 0, 128);
    cairo_pattern_add_color_stop_rgba(across, 0.0, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(across, 0.5, 0, 0, 0, 1.0);
    cairo_pattern_add_color_stop_rgba(across, 1.0, 0, 0, 0, 0.0);
    cairo_rectangle(cr, 0, top, 256, 128 - top);
    cairo_clip(cr);
    cairo_set_source(cr, along);
    cairo_mask(cr, across);
    cairo_pattern_destroy(along);
    cairo_pattern_destroy(across);
    Save(c, out, "SparkleTrail1");
}

// --------------------------------------------------- magic essence button

void DrawEssenceOrb(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_radial(52, 46, 4, 64, 64, 56);
    AddStop(p, 0.0, kLeafLight);
    AddStop(p, 0.45, kLeaf);
    AddStop(p, 0.9, kLeafDeep);
    AddStop(p, 1.0, {0.05, 0.18, 0.04, 1.0});
    cairo_set_source(cr, p);
    cairo_arc(cr, 64, 64, 55, 0, 2 * kPi);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetTint(cr, kInk);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 8, 0, 120);
    AddStop(rim, 0.0, kGoldLight);
    AddStop(rim, 0.5, kGold);
    AddStop(rim, 1.0, kGoldDeep);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    Sparkle(cr, 64, 66, 34, kAmber);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 16, 0, 50);
    AddStop(gloss, 0.0, kWhite, 0.7);
    AddStop(gloss, 1.0, kWhite, 0.0);
    cairo_set_source(cr, gloss);
    cairo_save(cr);
    cairo_translate(cr, 64, 33);
    cairo_scale(cr, 34, 17);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
}

void DrawCharges(cairo_t* cr, int count) {
    // Beads in six fixed places round the orb, filling clockwise from the top.
    for (int k = 0; k < count; ++k) {
        const double a = -kPi / 2 + k * kPi / 3;
        const double x = 64 + 40 * std::cos(a), y = 64 + 40 * std::sin(a);
        Glow(cr, x, y, 19, kAmber, 0.85);
        cairo_arc(cr, x, y, 10, 0, 2 * kPi);
        GoldFill(cr, y - 10, y + 10, 1.8);
        Glow(cr, x - 3, y - 3, 5, kWhite, 1.0);
    }
}

void DrawBoomButton(const DataOut& out) {
    // 2 x 4 cells of 128 x 128, v = 1 at the top as shown. Left column from
    // the top: the button (v 0.75..1), then 1, 2 and 3 charges; right column
    // from the top: 4, 5 and 6 charges, and an unused cell (v 0..0.25).
    Canvas c(256, 512);
    cairo_t* cr = c.cr();
    c.FlipToViewer();
    InCell(cr, 0, 0, DrawEssenceOrb, 128.0);
    for (int n = 1; n <= 6; ++n) {
        // n charges sit in cell n counted down the left column, then the right.
        InCell(
            cr, n / 4, n % 4, [n](cairo_t* x) { DrawCharges(x, n); }, 128.0);
    }
    Save(c, out, "BoomButton");
}

// ------------------------------------------------------------ puzzle marks

void SquashToWheel(cairo_t* cr) {
    // The mark is stretched over a 4:3 rectangle while the wheel under it
    // stays round; narrowing it here keeps its circles round on screen.
    cairo_translate(cr, 128, 128);
    cairo_scale(cr, 0.75, 1.0);
    cairo_translate(cr, -128, -128);
}

void DrawPadlock(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 128, 112, 30, kPi, 2 * kPi);
    cairo_line_to(cr, 158, 126);
    cairo_move_to(cr, 98, 126);
    cairo_line_to(cr, 98, 112);
    OutlinedStroke(cr, 13, 3, kGold);
    cairo_new_path(cr);
    RoundedRect(cr, 78, 120, 100, 78, 14);
    GoldFill(cr, 120, 198, 3);
    cairo_arc(cr, 128, 148, 10, 0, 2 * kPi);
    cairo_move_to(cr, 121, 152);
    cairo_line_to(cr, 117, 178);
    cairo_line_to(cr, 139, 178);
    cairo_line_to(cr, 135, 152);
    cairo_close_path(cr);
    SetTint(cr, kInk);
    cairo_fill(cr);
}

void DrawPuzzleLocked(const DataOut& out) {
    Canvas c(256, 256);
    cairo_t* cr = c.cr();
    c.FlipToViewer();
    SquashToWheel(cr);
    cairo_pattern_t* veil = cairo_pattern_create_radial(128, 128, 60, 128, 128, 126);
    cairo_pattern_add_color_stop_rgba(veil, 0.0, 0.03, 0.08, 0.03, 0.6);
    cairo_pattern_add_color_stop_rgba(veil, 0.85, 0.03, 0.08, 0.03, 0.5);
    cairo_pattern_add_color_stop_rgba(veil, 1.0, 0.03, 0.08, 0.03, 0.0);
    cairo_set_source(cr, veil);
    cairo_arc(cr, 128, 128, 126, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(veil);
    Glow(cr, 128, 140, 90, kAmber, 0.35);
    DrawPadlock(cr);
    Save(c, out, "PuzzleLevelLocked");
}

void DrawPuzzleSolvedOverlay(const DataOut& out) {
    // A golden halo round the solved wheel, a few sparkles on it and a medal
    // with a green tick; the middle stays clear so the wheel shows.
    Canvas c(256, 256);
    cairo_t* cr = c.cr();
    c.FlipToViewer();
    SquashToWheel(cr);
    SetTint(cr, kGoldLight, 0.35);
    cairo_set_line_width(cr, 14);
    cairo_arc(cr, 128, 128, 116, 0, 2 * kPi);
    cairo_stroke(cr);
    SetTint(cr, kGold, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_arc(cr, 128, 128, 116, 0, 2 * kPi);
    cairo_stroke(cr);
    const double spots[][3] = {{128, 12, 26}, {30, 190, 20}, {226, 66, 18}, {58, 42, 14}};
    for (const auto& s : spots) {
        Sparkle(cr, s[0], s[1], s[2], kAmber);
    }
    DrawSolvedBadge(cr, 200, 200, 36);
    Save(c, out, "PuzzleSolvedOverlay");
}

} // namespace

void DrawInterfaceArt(const DataOut& out) {
    DrawButton(out);
    DrawPuzzleSolvedButton(out);
    DrawCheckboxes(out);
    DrawSliderRail(out);
    DrawIcons(out);
    DrawHintFill(out);
    DrawHintTail(out);
    DrawHintHead(out);
    DrawProgressRing(out);
    DrawSparkles(out);
    DrawSparkleTrail(out);
    DrawBoomButton(out);
    DrawPuzzleLocked(out);
    DrawPuzzleSolvedOverlay(out);
}

// The splash and background pictures: an enchanted forest at different times
// of day. The game shows only the upper three quarters of each picture,
// stretched over the whole window, so every scene is drawn squeezed to three
// quarters of its height in the top of the picture (it looks right once
// stretched) and simply continues into the unseen bottom quarter.
#include "Canvas.h"
#include "DataOut.h"

#include "FontFace.h"
#include "GoldLettering.h"
#include "SystemFonts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr double kScreenHeight = kHeight / 0.75; // the scene's own height

struct Rgb {
    double r, g, b;
};

struct Scene {
    Rgb skyTop, skyMiddle, horizon; // the sky from the top to the horizon
    Rgb orb;                        // moon or low sun
    double orbX, orbY, orbRadius;
    Rgb farTrees, nearTrees; // silhouette colours, far and near layers
    double fireflies;        // how many
    double brightness;       // overall lift of the near layers
    uint32_t seed;
};

// A small fixed-seed generator so every build draws the same forest.
class Random {
public:
    explicit Random(uint32_t seed) : m_state(seed ? seed : 1) {}
    double Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return (m_state & 0xFFFFFF) / double(0x1000000);
    }
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t m_state;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void Stop(cairo_pattern_t* p, double at, Rgb c, double a = 1.0) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, a);
}

void DrawSky(cairo_t* cr, const Scene& s) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kScreenHeight * 0.72);
    Stop(sky, 0.0, s.skyTop);
    Stop(sky, 0.55, s.skyMiddle);
    Stop(sky, 1.0, s.horizon);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(s.orbX, s.orbY, 0, s.orbX, s.orbY, s.orbRadius * 7);
    Stop(glow, 0.0, s.orb, 0.55);
    Stop(glow, 0.25, s.orb, 0.18);
    Stop(glow, 1.0, s.orb, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, s.orbX, s.orbY, s.orbRadius, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, Mix(s.orb, {1, 1, 1}, 0.6).r, Mix(s.orb, {1, 1, 1}, 0.6).g,
                          Mix(s.orb, {1, 1, 1}, 0.6).b, 0.95);
    cairo_fill(cr);
}

// Soft shafts of light falling from the orb's side of the sky.
void DrawLightRays(cairo_t* cr, const Scene& s, Random& random) {
    for (int i = 0; i < 6; ++i) {
        const double x = s.orbX + random.Range(-260, 260), spread = random.Range(40, 110);
        cairo_move_to(cr, x - 20, -10);
        cairo_line_to(cr, x + 20, -10);
        cairo_line_to(cr, x + spread + 180, kScreenHeight * 0.8);
        cairo_line_to(cr, x - spread + 120, kScreenHeight * 0.8);
        cairo_close_path(cr);
        cairo_pattern_t* ray = cairo_pattern_create_linear(0, 0, 0, kScreenHeight * 0.8);
        Stop(ray, 0, s.orb, 0.10);
        Stop(ray, 1, s.orb, 0.0);
        cairo_set_source(cr, ray);
        cairo_fill(cr);
        cairo_pattern_destroy(ray);
    }
}

// A pine of stacked, slightly drooping tiers.
void Pine(cairo_t* cr, double x, double base, double height, double width) {
    const int tiers = 5;
    for (int t = 0; t < tiers; ++t) {
        const double top = base - height + t * height / (tiers + 1);
        const double bottom = top + height / 2.6;
        const double half = width * (0.35 + 0.65 * (t + 1) / tiers) / 2;
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + half * 0.4, top + (bottom - top) * 0.5, x + half * 0.9, bottom - 6,
                       x + half, bottom);
        cairo_curve_to(cr, x + half * 0.3, bottom - 8, x - half * 0.3, bottom - 8, x - half,
                       bottom);
        cairo_curve_to(cr, x - half * 0.9, bottom - 6, x - half * 0.4, top + (bottom - top) * 0.5,
                       x, top);
        cairo_close_path(cr);
    }
    cairo_rectangle(cr, x - width * 0.04, base - height * 0.2, width * 0.08, height * 0.2 + 4);
}

// A round broadleaf tree: a trunk and a cloud of overlapping crowns.
void Broadleaf(cairo_t* cr, double x, double base, double height, Random& random) {
    const double crown = height * 0.32;
    cairo_rectangle(cr, x - height * 0.04, base - height * 0.55, height * 0.08, height * 0.55 + 4);
    for (int i = 0; i < 5; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + random.Range(-crown, crown) * 0.8,
                  base - height * 0.62 + random.Range(-crown, crown) * 0.6,
                  crown * random.Range(0.55, 0.85), 0, 2 * M_PI);
    }
}

// One layer of trees along a rolling ground line; depth 0 is farthest.
void DrawTreeLayer(cairo_t* cr, const Scene& s, Random& random, int depth, int layers) {
    const double t = double(depth) / (layers - 1);
    const Rgb colour = Mix(s.farTrees, s.nearTrees, t);
    const double ground = kScreenHeight * (0.56 + 0.1 * t);
    const double scale = 0.45 + 0.9 * t;
    cairo_move_to(cr, 0, kScreenHeight);
    for (int x = 0; x <= kWidth; x += 16)
        cairo_line_to(cr, x, ground + 14 * std::sin(x * 0.008 + depth * 1.7) * scale);
    cairo_line_to(cr, kWidth, kScreenHeight);
    cairo_close_path(cr);
    for (double x = random.Range(-40, 20); x < kWidth + 60; x += random.Range(50, 110) * scale) {
        const double height = random.Range(150, 260) * scale;
        const double base = ground + 14 * std::sin(x * 0.008 + depth * 1.7) * scale + 6;
        if (random.Next() < 0.6)
            Pine(cr, x, base, height, height * 0.45);
        else
            Broadleaf(cr, x, base, height, random);
    }
    // Lit from the sky: the crowns catch a little of the horizon's colour.
    const Rgb lit = Mix(colour, s.horizon, 0.35 * (1 - t) + 0.12);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, ground - 260 * scale, 0, ground + 60);
    Stop(shade, 0, {lit.r * s.brightness, lit.g * s.brightness, lit.b * s.brightness});
    Stop(shade, 1, {colour.r * s.brightness, colour.g * s.brightness, colour.b * s.brightness});
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // Mist settling between this layer and the next.
    cairo_pattern_t* mist = cairo_pattern_create_linear(0, ground - 60, 0, ground + 80);
    Stop(mist, 0, s.horizon, 0.0);
    Stop(mist, 0.6, s.horizon, 0.22 * (1 - t));
    Stop(mist, 1, s.horizon, 0.0);
    cairo_rectangle(cr, 0, ground - 60, kWidth, 140);
    cairo_set_source(cr, mist);
    cairo_fill(cr);
    cairo_pattern_destroy(mist);
}

// Faint stars in the upper sky, fewer where the orb's glow is strong.
void DrawStars(cairo_t* cr, const Scene& s, Random& random) {
    for (int i = 0; i < 140; ++i) {
        const double x = random.Range(0, kWidth), y = random.Range(0, kScreenHeight * 0.45);
        const double away = std::hypot(x - s.orbX, y - s.orbY) / (s.orbRadius * 8);
        const double a =
            std::min(1.0, away) * random.Range(0.15, 0.7) * (1 - y / (kScreenHeight * 0.5));
        cairo_arc(cr, x, y, random.Range(0.6, 1.6), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1.0, 0.97, 0.9, a);
        cairo_fill(cr);
    }
}

// Little glowing toadstools and bell flowers along the nearest ground.
void DrawGlowPlants(cairo_t* cr, const Scene& s, Random& random) {
    const double ground = kScreenHeight * 0.66;
    for (int i = 0; i < s.fireflies / 6; ++i) {
        const double x = random.Range(20, kWidth - 20);
        const double base = ground + 14 * std::sin(x * 0.008 + 3 * 1.7) + random.Range(10, 60);
        const double size = random.Range(7, 14);
        const Rgb cap = random.Next() < 0.5 ? Rgb{0.55, 0.95, 1.0} : Rgb{1.0, 0.6, 0.85};
        cairo_pattern_t* glow =
            cairo_pattern_create_radial(x, base - size, 0, x, base - size, size * 5);
        Stop(glow, 0, cap, 0.35);
        Stop(glow, 1, cap, 0.0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, x, base - size, size * 5, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        cairo_rectangle(cr, x - size * 0.15, base - size, size * 0.3, size);
        cairo_set_source_rgba(cr, 0.85, 0.9, 0.8, 0.8);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, x, base - size);
        cairo_scale(cr, 1.0, 0.6);
        cairo_arc(cr, 0, 0, size * 0.8, M_PI, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, Mix(cap, {1, 1, 1}, 0.3).r, Mix(cap, {1, 1, 1}, 0.3).g,
                             Mix(cap, {1, 1, 1}, 0.3).b);
        cairo_fill(cr);
    }
}

void DrawFireflies(cairo_t* cr, const Scene& s, Random& random) {
    for (int i = 0; i < s.fireflies; ++i) {
        const double x = random.Range(0, kWidth),
                     y = random.Range(kScreenHeight * 0.35, kScreenHeight * 0.95);
        const double r = random.Range(5, 14);
        cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.97, 0.7, 0.95);
        cairo_pattern_add_color_stop_rgba(glow, 0.25, 1.0, 0.85, 0.35, 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.7, 0.2, 0.0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
}

void DrawVignette(cairo_t* cr) {
    cairo_pattern_t* v =
        cairo_pattern_create_radial(kWidth / 2.0, kScreenHeight * 0.45, kWidth * 0.3, kWidth / 2.0,
                                    kScreenHeight * 0.45, kWidth * 0.8);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

void DrawForest(Canvas& canvas, const Scene& s) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.75); // seen stretched by 4/3
    Random random(s.seed);
    DrawSky(cr, s);
    DrawStars(cr, s, random);
    DrawLightRays(cr, s, random);
    const int layers = 4;
    for (int depth = 0; depth < layers; ++depth)
        DrawTreeLayer(cr, s, random, depth, layers);
    DrawGlowPlants(cr, s, random);
    DrawFireflies(cr, s, random);
    DrawVignette(cr);
    cairo_restore(cr);
}

// The game's name in glowing golden letters, centred at (x, y) of the scene.
void DrawTitle(cairo_t* cr, const std::string& text, double x, double y, double size) {
    const FontFace face(SystemFonts::Title().c_str());
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.75);
    cairo_set_font_face(cr, face.Get());
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    const double left = x - e.width / 2 - e.x_bearing, baseline = y - e.height / 2 - e.y_bearing;
    for (int i = 6; i >= 1; --i) { // the halo
        cairo_move_to(cr, left, baseline);
        cairo_text_path(cr, text.c_str());
        cairo_set_line_width(cr, i * 7.0);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, 1.0, 0.8, 0.35, 0.05);
        cairo_stroke(cr);
    }
    GoldLettering::Draw(cr, text.c_str(), left, baseline, size, 7);
    cairo_restore(cr);
}

const Scene kDusk = {{0.05, 0.06, 0.20},
                     {0.16, 0.22, 0.38},
                     {0.85, 0.55, 0.38},
                     {1.0, 0.8, 0.5},
                     700,
                     300,
                     36,
                     {0.20, 0.26, 0.34},
                     {0.02, 0.06, 0.05},
                     70,
                     1.0,
                     7};
const Scene kMenu = {{0.08, 0.14, 0.30},
                     {0.25, 0.42, 0.48},
                     {0.95, 0.78, 0.52},
                     {1.0, 0.92, 0.7},
                     512,
                     250,
                     44,
                     {0.28, 0.40, 0.40},
                     {0.04, 0.12, 0.07},
                     55,
                     1.1,
                     11};
const Scene kPlay = {{0.03, 0.05, 0.10},
                     {0.07, 0.13, 0.17},
                     {0.22, 0.28, 0.26},
                     {0.7, 0.8, 0.75},
                     180,
                     200,
                     26,
                     {0.10, 0.15, 0.16},
                     {0.01, 0.03, 0.03},
                     30,
                     0.9,
                     23};
const Scene kOptions = {{0.03, 0.05, 0.16},
                        {0.10, 0.16, 0.32},
                        {0.40, 0.42, 0.60},
                        {0.85, 0.9, 1.0},
                        820,
                        220,
                        30,
                        {0.16, 0.20, 0.32},
                        {0.02, 0.04, 0.07},
                        45,
                        1.0,
                        31};
// The moon sits in the top right corner, clear of the table of scores.
const Scene kScores = {{0.12, 0.06, 0.14},
                       {0.45, 0.20, 0.22},
                       {1.0, 0.62, 0.25},
                       {1.0, 0.72, 0.35},
                       905,
                       120,
                       44,
                       {0.34, 0.20, 0.18},
                       {0.06, 0.03, 0.02},
                       60,
                       1.0,
                       43};

// A soft dusk over the middle of the scene where the high score table
// stands (names from a fifth of the width to the scores at four fifths, rows
// from a fifth of the height down to the buttons), so the light shafts,
// fireflies and glowing plants behind the rows stay faint.
void DrawCalmTable(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.75); // seen stretched by 4/3
    cairo_translate(cr, kWidth / 2.0, 400);
    cairo_scale(cr, 1.0, 0.78);
    cairo_pattern_t* dusk = cairo_pattern_create_radial(0, 0, 0, 0, 0, 420);
    cairo_pattern_add_color_stop_rgba(dusk, 0.0, 0.05, 0.02, 0.04, 0.55);
    cairo_pattern_add_color_stop_rgba(dusk, 0.7, 0.05, 0.02, 0.04, 0.45);
    cairo_pattern_add_color_stop_rgba(dusk, 1.0, 0.05, 0.02, 0.04, 0.0);
    cairo_set_source(cr, dusk);
    cairo_paint(cr);
    cairo_pattern_destroy(dusk);
    cairo_restore(cr);
}

enum class Extra { kNone, kTitle, kCalmTable };

void Save(const DataOut& out, const char* name, const Scene& scene, Extra extra) {
    Canvas canvas(kWidth, kHeight);
    DrawForest(canvas, scene);
    if (extra == Extra::kTitle)
        DrawTitle(canvas.cr(), "Zandrel", kWidth / 2.0, kScreenHeight * 0.3, 190);
    if (extra == Extra::kCalmTable)
        DrawCalmTable(canvas);
    canvas.SaveJpeg(out.Path(std::string(".\\data\\") + name + ".jpg"), 90);
}

} // namespace

void DrawPictureArt(const DataOut& out) {
    Save(out, "splash_1024x768", kDusk, Extra::kTitle);
    Save(out, "GameSplash", kMenu, Extra::kNone);
    Save(out, "forest_main", kPlay, Extra::kNone);
    Save(out, "forest_options", kOptions, Extra::kNone);
    Save(out, "forest_highscore", kScores, Extra::kCalmTable);
}

// The grid of changed tiles and the rectangles handed out to draw again.
#include "core/FrameDamage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Rect = FrameDamage::Rect;
constexpr int T = FrameDamage::kTile;

// A 10 x 6 tile frame whose last column and row are cut short.
constexpr int kW = 10 * T - 7, kH = 6 * T - 5;

ScreenBox Pixels(float left, float top, float right, float bottom) {
    return {left / kW, top / kH, right / kW, bottom / kH};
}

} // namespace

TEST(FrameDamage, RectanglesCoverExactlyTheMarkedTiles) {
    const struct {
        const char* what;
        std::vector<ScreenBox> boxes;
        std::vector<Rect> rects;
    } cases[] = {
        {"nothing", {}, {}},
        {"inside one tile", {Pixels(T + 5, T + 5, T + 20, T + 20)}, {{T, T, T, T}}},
        // The pixel of margin reaches the next tile.
        {"on a tile's edge", {Pixels(T + 5, T + 5, 2 * T - 1, T + 20)}, {{T, T, 2 * T, T}}},
        {"a block of tiles", {Pixels(5, 5, 2 * T + 5, 3 * T - 10)}, {{0, 0, 3 * T, 3 * T}}},
        {"two apart",
         {Pixels(5, 5, 10, 10), Pixels(5 * T + 5, 5, 5 * T + 10, 10)},
         {{0, 0, T, T}, {5 * T, 0, T, T}}},
        {"an L: a run, then a shorter one",
         {Pixels(5, 5, 2 * T + 10, 10), Pixels(5, T + 5, 10, T + 10)},
         {{0, 0, 3 * T, T}, {0, T, T, T}}},
        {"the last column and row are cut to the frame",
         {Pixels(kW - 3, kH - 3, kW + 50, kH + 50)},
         {{9 * T, 5 * T, T - 7, T - 5}}},
        {"off the frame", {Pixels(-50, -50, -10, -10), Pixels(kW + 10, 0, kW + 20, 10)}, {}},
        {"empty", {Pixels(30, 30, 30, 40)}, {}},
    };
    for (const auto& c : cases) {
        FrameDamage damage;
        damage.Reset(kW, kH);
        for (const ScreenBox& box : c.boxes)
            damage.Add(box);
        EXPECT_EQ(damage.Rects(), c.rects) << c.what;
        EXPECT_EQ(damage.IsEmpty(), c.rects.empty()) << c.what;
        // A copy of the tiles one box touches holds just what it marks.
        if (c.boxes.size() == 1) {
            EXPECT_EQ(FrameDamage::TilesAround(c.boxes[0], kW, kH),
                      c.rects.empty() ? Rect{} : c.rects[0])
                << c.what;
        }
    }
}

TEST(FrameDamage, CoverageCountsTilesAndResetStartsAgain) {
    FrameDamage damage;
    damage.Reset(kW, kH);
    damage.Add(Pixels(0, 0, kW, kH));
    EXPECT_FLOAT_EQ(damage.Coverage(), 1.0f);
    ASSERT_EQ(damage.Rects().size(), 1u);
    EXPECT_EQ(damage.Rects()[0], (Rect{0, 0, kW, kH}));
    damage.Reset(kW, kH);
    EXPECT_TRUE(damage.IsEmpty());
    damage.Add(Pixels(5, 5, 10, 10));
    EXPECT_FLOAT_EQ(damage.Coverage(), 1.0f / 60.0f);
}

// Whether a box lies wholly in what is drawn again: every tile it touches,
// with its pixel of margin, must be marked; what lies off the frame is
// never drawn, so it does not count.
TEST(FrameDamage, ABoxIsCoveredWhenEveryTileItTouchesIsMarked) {
    FrameDamage damage;
    damage.Reset(kW, kH);
    damage.Add(Pixels(T + 5, T + 5, 3 * T - 5, 2 * T - 5)); // tiles (1..2, 1)
    const struct {
        const char* what;
        ScreenBox box;
        bool covered;
    } cases[] = {
        {"the box marked", Pixels(T + 5, T + 5, 3 * T - 5, 2 * T - 5), true},
        {"inside it", Pixels(2 * T, T + 3, 2 * T + 9, T + 9), true},
        {"a pixel into the row below", Pixels(T + 5, T + 5, 2 * T, 2 * T), false},
        {"reaching a column not marked", Pixels(2 * T, T + 5, 3 * T + 4, T + 9), false},
        {"empty", Pixels(200, 100, 200, 120), true},
        {"off the frame", Pixels(-50, -50, -10, -10), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(damage.Covers(c.box), c.covered) << c.what;
}

TEST(FrameDamage, NotANumberMarksNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    FrameDamage damage;
    damage.Reset(kW, kH);
    damage.Add({nan, 0.1f, 0.2f, 0.3f});
    damage.Add({0.1f, 0.1f, nan, 0.3f});
    EXPECT_TRUE(damage.IsEmpty());
}

// A rectangle less a hole: the pieces lie inside it, apart from each other
// and from the hole, and together hold every other pixel of it.
TEST(FrameDamage, SubtractingAHoleLeavesEveryOtherPixelOnce) {
    const Rect from{10, 20, 40, 30};
    const struct {
        const char* what;
        Rect hole;
        size_t pieces;
    } cases[] = {
        {"inside", {20, 30, 10, 10}, 4},      {"across the top", {0, 0, 100, 25}, 1},
        {"at a corner", {40, 40, 20, 20}, 2}, {"apart", {60, 0, 5, 5}, 1},
        {"over it all", {0, 0, 100, 100}, 0}, {"touching its edge", {50, 20, 5, 30}, 1},
    };
    for (const auto& c : cases) {
        const std::vector<Rect> pieces = FrameDamage::Subtract(from, c.hole);
        EXPECT_EQ(pieces.size(), c.pieces) << c.what;
        for (int y = from.y; y < from.y + from.h; ++y)
            for (int x = from.x; x < from.x + from.w; ++x) {
                const auto in = [x, y](const Rect& r) {
                    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                };
                const long count = std::count_if(pieces.begin(), pieces.end(), in);
                ASSERT_EQ(count, in(c.hole) ? 0 : 1) << c.what << " at " << x << "," << y;
            }
        for (const Rect& r : pieces)
            EXPECT_TRUE(r.x >= from.x && r.y >= from.y && r.x + r.w <= from.x + from.w &&
                        r.y + r.h <= from.y + from.h)
                << c.what;
    }
}

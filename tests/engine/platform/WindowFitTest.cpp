#include "platform/WindowFit.h"

#include <gtest/gtest.h>

namespace {

using Area = WindowFit::Area;

std::string Text(const Area& a) {
    return std::to_string(a.x) + "," + std::to_string(a.y) + " " + std::to_string(a.width) + "x" +
           std::to_string(a.height);
}

} // namespace

TEST(WindowFit, TheFirstWindowIsTheLargestOfItsShapeThatFits) {
    const struct {
        Area usable;
        int extraWidth, extraHeight;
        const char* window;
    } cases[] = {
        // A 1366 x 768 laptop with a 30-pixel panel and a 28-pixel title bar:
        // 1024 x 768 would not fit.
        {{0, 0, 1366, 738}, 0, 28, "210,0 946x710"},
        {{0, 0, 1920, 1080}, 0, 0, "240,0 1440x1080"},
        {{0, 0, 800, 1280}, 0, 0, "0,340 800x600"},            // a portrait screen
        {{1920, 100, 1280, 1024}, 4, 30, "1920,118 1276x957"}, // a second screen
        {{0, 0, 200, 100}, 0, 0, "-60,-70 320x240"},           // never below the smallest
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(WindowFit::Largest(c.usable, 1024, 768, c.extraWidth, c.extraHeight)),
                  c.window)
            << Text(c.usable);
}

TEST(WindowFit, ARememberedPlaceCountsOnlyWhenEnoughOfItIsOnAScreen) {
    const std::vector<Area> screens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const struct {
        Area window;
        bool onScreen;
    } cases[] = {
        {{100, 100, 800, 600}, true},    {{2000, 500, 800, 600}, true}, // the second screen
        {{1900, 100, 800, 600}, true},                                  // across both
        {{3180, 100, 800, 600}, false},                                 // 20 pixels of it left
        {{100, 1050, 800, 600}, false},                                 // below the first screen
        {{-700, 100, 800, 600}, true},                                  // 100 pixels still on it
        {{5000, 5000, 800, 600}, false},                                // a screen that is gone
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowFit::IsOnScreen(c.window, screens), c.onScreen) << Text(c.window);
}

TEST(WindowFit, AWindowIsKeptWithinTheUsableArea) {
    const Area usable{0, 30, 1366, 738};
    const struct {
        Area window;
        const char* fitted;
    } cases[] = {
        {{100, 100, 800, 600}, "100,100 800x600"},  {{-50, 0, 800, 600}, "0,30 800x600"},
        {{1000, 500, 800, 600}, "566,168 800x600"}, {{0, 0, 4000, 3000}, "0,30 1366x738"},
        {{10, 40, 100, 50}, "10,40 320x240"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(WindowFit::Within(c.window, usable)), c.fitted) << Text(c.window);
}
